#pragma once

#include <QTranslator>

// Qt's own texts (the print dialog, the print preview, the page setup, the file dialog) in the user's
// language: the qtbase catalogue from Qt's translations folder for the system locale, installed while this
// object lives. Made after the application object; without a catalogue for the locale Qt stays in English.
class QtTranslations {
public:
    QtTranslations();

private:
    // The few texts of the file dialog that Qt's Russian catalogue lacks («Folder» in its type column).
    class MissingTexts final : public QTranslator {
    public:
        [[nodiscard]] QString translate(const char* context, const char* sourceText,
                                        const char* disambiguation, int n) const override;
        [[nodiscard]] bool isEmpty() const override { return false; }
    };

    QTranslator m_translator;
    MissingTexts m_missing;
};
