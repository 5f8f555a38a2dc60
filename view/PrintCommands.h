#pragma once

#include "view/ViewChoices.h"

#include <QString>
#include <functional>

class CCalendarDoc;
class CalendarPagePainter;
class QPrinter;
class QWidget;

// How the page goes to paper: through the print dialog, at once to the default printer, or through the
// print preview.
enum class PrintRoute { Dialog, DefaultPrinter, Preview };

// The view's print commands. The print dialog carries a tab of the page's own with the legend's choice and
// the preview the same choice on its tool bar; what the user picks there is kept through `setLegend`.
class PrintCommands {
public:
    // The dialogs are `owner`'s window's; `choices` are read at each command.
    PrintCommands(QWidget& owner, CalendarPagePainter& page, const ViewChoices& choices,
                  std::function<void(bool)> setLegend);

    // False when the job was cancelled or could not be printed.
    bool Run(PrintRoute route, const CCalendarDoc& doc);
    // Paints the printed page, with the legend when the user chose it; when the printer cannot be painted
    // on (or there is no document), tells the user why in a message box and returns false.
    bool PrintPage(QPrinter& printer, const CCalendarDoc* doc);
    // One page, 1 to 1.
    static void PreparePrinter(QPrinter& printer);
    // The legend's choice as the print dialog, the preview and the view's menu word it.
    [[nodiscard]] static QString LegendChoice();

private:
    bool RunDialog(const CCalendarDoc& doc);
    bool RunPreview(const CCalendarDoc& doc);

    QWidget& m_owner;
    CalendarPagePainter& m_page;
    const ViewChoices& m_choices;
    std::function<void(bool)> m_setLegend;
};
