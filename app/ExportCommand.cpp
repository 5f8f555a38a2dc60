#include "ExportCommand.h"

#include "CalendarDocFactory.h"
#include "data/CalendarDoc.h"
#include "view/PageExport.h"

#include <QGuiApplication>
#include <ostream>

namespace {

constexpr int EXIT_WRITE_FAILED = 1;

ExportPageSize PageSizeOf(CommandLine::PageSize size) {
    switch (size) {
    case CommandLine::PageSize::Letter:
        return ExportPageSize::Letter;
    case CommandLine::PageSize::A3:
        return ExportPageSize::A3;
    case CommandLine::PageSize::A4:
        break;
    }
    return ExportPageSize::A4;
}

// The program writes no log: Qt's own diagnostics (a missing runtime directory and the like) are dropped,
// and only the command's result is reported.
void DropQtMessages(QtMsgType /*type*/, const QMessageLogContext& /*context*/, const QString& /*message*/) {}

} // namespace

int RunExportCommand(const CommandLine& commandLine, int argc, char* argv[], std::ostream& err) {
    qInstallMessageHandler(DropQtMessages);
    // Painting happens off screen: no display is needed, whatever the environment says.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication app(argc, argv);
    const auto doc = MakeCalendarDoc(commandLine);
    std::string error;
    bool written = false;
    if (commandLine.command == CommandLine::Command::Pdf) {
        written = ExportPdf(*doc, commandLine.output,
                            {PageSizeOf(commandLine.pageSize), commandLine.landscape}, error);
    } else {
        const PngExportOptions options{commandLine.width, commandLine.height, commandLine.scale,
                                       commandLine.mode};
        written = ExportPng(*doc, commandLine.output, options, error);
    }
    if (written)
        return 0;
    err << "tarvelo: " << error << '\n';
    return EXIT_WRITE_FAILED;
}
