#pragma once

#include <QTranslator>

// Qt's own texts (the print dialog, the print preview, the page setup) in the user's language: the qtbase
// catalogue from Qt's translations folder for the system locale, installed while this object lives. Made
// after the application object; without a catalogue for the locale Qt stays in English.
class QtTranslations {
public:
    QtTranslations();

private:
    QTranslator m_translator;
};
