#include "data/CalendarDoc.h"
#include "support/ShippedCalendar.h"
#include "support/TempDir.h"
#include "view/CalendarView.h"

#include <QApplication>
#include <QMessageBox>
#include <QPrinter>
#include <QTimer>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

// Prints to `file` and returns the text of the message box the view shows (empty when there is none).
QString PrintAndReadMessage(CCalendarView& view, const QString& file) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    QString message;
    // The box runs its own loop: read it from there, then close it as the user would.
    QTimer::singleShot(0, [&message] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            message = box->text();
            box->accept();
        }
    });
    const bool printed = view.PrintPage(printer);
    EXPECT_EQ(printed, message.isEmpty());
    return message;
}

TEST(PrintFailureTest, AFailedPrintTellsWhyInAMessageBox) {
    const TempDir dir;
    CCalendarDoc doc(ShippedSetup(2015));
    CCalendarView view;
    view.SetDocument(&doc);
    const QString root = QString::fromStdString(dir.Path().string());
    std::filesystem::create_directory(dir.Path() / "taken.pdf");

    struct Case {
        QString file;
        QString reason; // empty: the page prints
    };
    const Case cases[] = {
        {root + "/calendar.pdf", {}},
        {root + "/missing/calendar.pdf", "папки «" + root + "/missing» нет"},
        {root + "/taken.pdf", "«" + root + "/taken.pdf» — это папка, а не файл"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        const QString message = PrintAndReadMessage(view, c.file);
        if (c.reason.isEmpty()) {
            EXPECT_TRUE(message.isEmpty()) << message.toStdString();
            EXPECT_GT(std::filesystem::file_size(dir.Path() / "calendar.pdf"), 0U);
            continue;
        }
        EXPECT_EQ(message, "Не удалось распечатать календарь: " + c.reason + ".");
    }
    view.SetDocument(nullptr);
}

} // namespace
