#include "CalendarApp.h"

#include "CalendarDlg.h"
#include "InitialPlacement.h"
#include "RegionChooser.h"
#include "SessionBusWarmUp.h"
#include "WeekChooser.h"
#include "WindowAccessible.h"
#include "app/CalendarDocFactory.h"
#include "data/CalendarDoc.h"

#include <QScreen>

CCalendarApp::CCalendarApp(int& argc, char** argv) : m_app(argc, argv) {}

int CCalendarApp::InitInstance(const CommandLine& commandLine) {
    const SessionBusWarmUp sessionBus;
    InstallAccessibility();
    // The region and the week chosen in an earlier session, unless the command line names them for this run.
    CommandLine remembered = commandLine;
    if (!remembered.region)
        remembered.region = RegionChooser::Remembered(LookupEnvironment::FromProcess());
    if (!remembered.week)
        remembered.week = WeekChooser::Remembered();
    CCalendarDlg dialog(MakeCalendarDoc(remembered));
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        dialog.setGeometry(InitialWindowRect(screen->availableGeometry()));
    dialog.OnInitDialog();
    // How the window closed (close button or Escape) does not matter: both end the program normally.
    dialog.exec();
    return 0;
}
