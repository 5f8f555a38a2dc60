#include "ExportCommand.h"

#include "CalendarDocFactory.h"
#include "data/CalendarDoc.h"
#include "view/PageExport.h"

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

} // namespace

int RunExportCommand(const CommandLine& commandLine, std::ostream& err) {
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
