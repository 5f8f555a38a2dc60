#include "ExportCommand.h"

#include "CalendarDocFactory.h"
#include "HolidayDataReport.h"
#include "QtTranslations.h"
#include "data/CalendarDoc.h"
#include "view/PageExport.h"

#include <QGuiApplication>
#include <cstdlib>
#include <ostream>

namespace {

// The program writes no log: Qt's own diagnostics (a missing runtime directory and the like) are dropped,
// and only the command's result is reported.
void DropQtMessages(QtMsgType /*type*/, const QMessageLogContext& /*context*/, const QString& /*message*/) {}

} // namespace

int RunExportCommand(const CommandLine& commandLine, int argc, char* argv[], std::ostream& err) {
    qInstallMessageHandler(DropQtMessages);
    // Painting happens off screen: no display is needed, whatever the environment says.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication app(argc, argv);
    const QtTranslations qtTranslations;
    const auto doc = MakeCalendarDoc(commandLine);
    if (!ReportHolidayData(*doc, err))
        return EXIT_FAILURE;
    std::string error;
    bool written = false;
    if (commandLine.command == CommandLine::Command::Pdf) {
        written = ExportPdf(*doc, commandLine.output, commandLine.pdf, error);
    } else {
        written = ExportPng(*doc, commandLine.output, commandLine.png, error);
    }
    if (written)
        return 0;
    err << "tarvelo: " << error << '\n';
    return EXIT_FAILURE;
}
