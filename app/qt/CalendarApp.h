#pragma once

#include "QtTranslations.h"
#include "app/CommandLine.h"

#include <QApplication>

// The application: Qt's application object for the length of the program and the modal run of the main
// window, on the document the command line names (holiday file, year).
class CCalendarApp {
public:
    CCalendarApp(int& argc, char** argv);

    // Runs the main window until it closes; the process's exit status.
    int InitInstance(const CommandLine& commandLine);

private:
    QApplication m_app;
    QtTranslations m_qtTranslations;
};
