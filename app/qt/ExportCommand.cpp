#include "ExportCommand.h"

#include "QtTranslations.h"
#include "app/CalendarDocFactory.h"
#include "app/ConsoleCommands.h"
#include "app/HolidayDataReport.h"
#include "app/OutputFile.h"
#include "data/CalendarDoc.h"
#include "data/MessageText.h"
#include "data/Translate.h"
#include "view/PageExport.h"

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <cstdlib>
#include <ostream>

namespace {

// The program writes no log: Qt's own diagnostics (a missing runtime directory, an image library's
// warning) are dropped, and only the command's result is reported.
void DropQtMessages(QtMsgType /*type*/, const QMessageLogContext& /*context*/, const QString& /*message*/) {}

// The page painted into a private folder first; the bytes then go to the user's target, which this program
// alone names, checks and replaces.
bool Render(CCalendarDoc& doc, const CommandLine& commandLine, QByteArray& bytes, std::string& error) {
    const QTemporaryDir folder;
    if (!folder.isValid()) {
        error = TrArgs("cannot make a temporary folder: {1}", {folder.errorString().toStdString()});
        return false;
    }
    const QString file = folder.filePath(QStringLiteral("page"));
    const std::filesystem::path path(QFile::encodeName(file).toStdString());
    const bool painted = commandLine.command == CommandLine::Command::Pdf
                             ? ExportPdf(doc, path, commandLine.pdf, error)
                             : ExportPng(doc, path, commandLine.png, error);
    if (!painted)
        return false;
    QFile written(file);
    if (!written.open(QIODevice::ReadOnly)) {
        error = TrArgs("cannot read back the temporary file: {1}", {written.errorString().toStdString()});
        return false;
    }
    bytes = written.readAll();
    return true;
}

// The roster's page, painted the same way into a private folder.
bool RenderRoster(const RosterPageContent& content, QByteArray& bytes, std::string& error) {
    const QTemporaryDir folder;
    if (!folder.isValid()) {
        error = TrArgs("cannot make a temporary folder: {1}", {folder.errorString().toStdString()});
        return false;
    }
    const QString file = folder.filePath(QStringLiteral("page"));
    if (!ExportRosterPdf(content, std::filesystem::path(QFile::encodeName(file).toStdString()), error))
        return false;
    QFile written(file);
    if (!written.open(QIODevice::ReadOnly)) {
        error = TrArgs("cannot read back the temporary file: {1}", {written.errorString().toStdString()});
        return false;
    }
    bytes = written.readAll();
    return true;
}

int WriteBytes(const CommandLine& commandLine, const QByteArray& bytes, std::ostream& err) {
    if (const auto failed =
            WriteOutputFile(commandLine.output,
                            std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())))) {
        err << MessageLine(*failed);
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}

} // namespace

int RunExportCommand(const CommandLine& commandLine, int argc, char* argv[], std::ostream& err) {
    qInstallMessageHandler(DropQtMessages);
    // Painting happens off screen: no display is needed, whatever the environment says.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication app(argc, argv);
    const QtTranslations qtTranslations;
    if (const auto refused = CheckOutputTarget(commandLine.output)) {
        err << MessageLine(*refused);
        return EXIT_FAILURE;
    }
    QByteArray bytes;
    std::string error;
    if (commandLine.command == CommandLine::Command::Roster) {
        int status = EXIT_SUCCESS;
        const auto content = RosterPageOf(commandLine, err, status);
        if (!content)
            return status;
        if (!RenderRoster(*content, bytes, error)) {
            err << MessageLine(error);
            return EXIT_FAILURE;
        }
        return WriteBytes(commandLine, bytes, err);
    }
    const auto doc = MakeCalendarDoc(commandLine);
    if (!ReportHolidayData(*doc, err))
        return EXIT_FAILURE;
    if (!Render(*doc, commandLine, bytes, error)) {
        err << MessageLine(error);
        return EXIT_FAILURE;
    }
    return WriteBytes(commandLine, bytes, err);
}
