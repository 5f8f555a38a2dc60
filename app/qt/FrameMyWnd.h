#pragma once

#include "view/CalendarView.h"

#include <QWidget>

class CCalendarDoc;

// The child window that hosts the calendar view below the header. It paints nothing itself: its
// one-pixel border shows the main window's picture, as does whatever the view leaves undrawn.
class CFrameMyWnd final : public QWidget {
public:
    explicit CFrameMyWnd(QWidget* parent);

    // The view's first update: attached to the document, months styled, shown.
    void InitialUpdateFrame(CCalendarDoc* doc);
    [[nodiscard]] CCalendarView* GetActiveView() { return &m_view; }
    [[nodiscard]] const CCalendarView* GetActiveView() const { return &m_view; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    CCalendarView m_view;
};
