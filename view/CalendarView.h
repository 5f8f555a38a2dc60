#pragma once

#include "CalendarPagePainter.h"
#include "data/DocumentObserver.h"
#include "graphics/qt/QtFontFactory.h"

#include <QWidget>

class CCalendarDoc;
class QPrinter;

// The view of the calendar document: paints the page of the current display mode on every paint and
// prints both modes on one page. Never clears its area; what it leaves undrawn shows the hosting window.
class CCalendarView final : public QWidget, public DocumentObserver {
    Q_OBJECT

public:
    static constexpr int ID_FILE_PRINT = 57607;        // with the print dialog
    static constexpr int ID_FILE_PRINT_DIRECT = 57608; // at once, to the default printer
    static constexpr int ID_FILE_PRINT_PREVIEW = 57609;

    explicit CCalendarView(QWidget* parent = nullptr);
    ~CCalendarView() override;
    CCalendarView(const CCalendarView&) = delete;
    CCalendarView& operator=(const CCalendarView&) = delete;

    // Attaches the view to its document (or detaches it with null) and styles the months once.
    void SetDocument(CCalendarDoc* doc);

    void OnDocumentUpdate() override;
    [[nodiscard]] const CCalendarDoc* Document() const { return m_doc; }

    // The print commands; false when the command is not one of them or the job was cancelled.
    bool OnCommand(int commandId);
    // One page, 1 to 1.
    static void OnPreparePrinting(QPrinter& printer);
    // Paints the printed page on the printer; when the printer cannot be painted on, tells the user why in a
    // message box and returns false.
    bool PrintPage(QPrinter& printer);

    // The tooltip text for a point of the view; empty where nothing is explained.
    [[nodiscard]] QString TooltipAt(const QPoint& point) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    void OnInitialUpdate();

    QtFontFactory m_fonts;
    CalendarPagePainter m_page;
    CCalendarDoc* m_doc = nullptr;
};
