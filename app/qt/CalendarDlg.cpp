#include "CalendarDlg.h"

#include "MainWindowLook.h"
#include "WindowAccessible.h"
#include "WindowIdentity.h"
#include "data/CalendarDoc.h"
#include "graphics/ImageResources.h"
#include "graphics/qt/QtGeometry.h"
#include "graphics/qt/QtImageDecoder.h"
#include "graphics/qt/QtResourceProvider.h"
#include "page/CalendarPagePainter.h"
#include "resources/PictureResources.h"

#include <QAccessible>
#include <QDesktopServices>
#include <QDropEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QToolTip>
#include <QWheelEvent>
#include <algorithm>

CCalendarDlg::CCalendarDlg(std::unique_ptr<CCalendarDoc> doc, QWidget* parent)
    : CPNGWindow<QDialog>(parent), m_pDoc(std::move(doc)), m_frame(this),
      m_import(
          *this, m_pDoc.get(),
          [this](std::u16string loaded) {
              // A file that names a region shows that region's calendar.
              m_band.ShowDocumentRegion();
              m_band.Flash(std::move(loaded), ToolBand::LOADED_NOTE_MS);
          },
          [this] { update(); }),
      m_band(*this, m_pDoc.get(), *m_frame.GetActiveView(), [this] { m_import.Follow(); }) {
    tarvelo::InitPictureResources();
    LoadPictures();
    SetMinSize(MIN_WIDTH, MIN_HEIGHT);
    setAcceptDrops(true); // a production-calendar file dropped here is offered for import
    // The same limit for the window manager's own resizing (Alt+drag, keyboard, tiling): Qt passes it on
    // in the size hints.
    setMinimumSize(MIN_WIDTH, MIN_HEIGHT);
    // The header's elements take the keyboard focus through this window; the view takes it for its days.
    setFocusPolicy(Qt::StrongFocus);
    m_frame.installEventFilter(this);
    m_frame.show();
    SyncDocument();
    // The window, not the drop-down (the first child that takes Tab), has the focus when it is first shown.
    setFocus(Qt::OtherFocusReason);
}

CCalendarDlg::~CCalendarDlg() = default;

void CCalendarDlg::LoadPictures() {
    const QtResourceProvider resources;
    const QtImageDecoder decoder;
    const ImageSource source{resources, decoder};
    main_window_look::Apply(*this, source);

    ClearFrames(m_printFrames);
    CutFrames(source, IDR_PNG_PRINT, tarvelo::kPrintFrameSize, tarvelo::kPrintFrameSize, m_printFrames);
    ClearFrames(m_tabFrames);
    CutFrames(source, IDR_PNG_TABS, tarvelo::kTabFrameWidth, tarvelo::kTabFrameHeight, m_tabFrames);
    LoadImageResource(source, IDR_PNG_LOGO, RESOURCE_TYPE_PNG, m_logo);
}

void CCalendarDlg::OnInitDialog() {
    m_iconPending = true;
    m_frame.InitialUpdateFrame(m_pDoc.get());
    if (CCalendarView* view = m_frame.GetActiveView())
        connect(view, &CCalendarView::selectionChanged, this, [this] { m_band.EndFlash(); });
    PlaceFrame();
    // The window, not the view, has the focus when it first shows: the first Tab reaches the first tab.
    setFocus(Qt::OtherFocusReason);
}

void CCalendarDlg::PlaceFrame() {
    const QRect client = rect().adjusted(FRAME_LEFT, FRAME_TOP, -FRAME_RIGHT, -FRAME_BOTTOM);
    m_frame.setGeometry(client);
    m_frame.update();
    // The header's layout places the drop-downs from the content rectangle alone, so they stand before the
    // first paint.
    const HeaderLayout layout = LayOutHeader(ContentRect(), 0, DisplayMode());
    m_band.Place(layout);
    m_rosters.Place(layout);
}

void CCalendarDlg::resizeEvent(QResizeEvent* event) {
    CPNGWindow<QDialog>::resizeEvent(event);
    PlaceFrame();
}

void CCalendarDlg::paintEvent(QPaintEvent* event) {
    CPNGWindow<QDialog>::paintEvent(event);
    if (!m_iconPending)
        return;
    m_iconPending = false;
    // Only the task bar and the window switcher show the icon: its five sizes are decoded once the first
    // frame is out, not ahead of it; the holiday file is watched from then on too.
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_hIcon = AppIcon();
            setWindowIcon(m_hIcon);
            m_import.Follow();
        },
        Qt::QueuedConnection);
}

void CCalendarDlg::DrawContent(Graphics& graphics, const IntRect& content) {
    SyncDocument();
    HeaderState state{
        content, m_header.PrintHover(), DisplayMode(), &m_logo, &m_printFrames, &m_tabFrames, {}, {}};
    const BandNote note = m_band.Note();
    if (m_pDoc)
        state.years = YearRange{m_pDoc->Year(), m_pDoc->MinYear(), m_pDoc->MaxYear()};
    state.note = HeaderNote(note.text, note.tone, note.offersImport ? LOAD_CALENDAR_LABEL : u"");
    if (m_band.NotePainted(note.text))
        NotifyNoteChange(*this);
    m_header.SetPainted(PaintHeader(graphics, SkinFonts(), state));
    // The skin laid its buttons out before the content.
    m_header.SetCaptionButtons(
        {ButtonRect(MinimizeButton()), ButtonRect(MaximizeButton()), ButtonRect(CloseButton())});
    if (const auto focus = m_header.Focus(); focus && m_header.RingShown() && hasFocus())
        DrawFocusRing(graphics, ToRectF(m_header.ElementRect(*focus, m_header.FocusYear())));
}

void CCalendarDlg::OnCloseButton() {
    done(0);
}

void CCalendarDlg::SyncDocument() {
    m_header.SetDocumentYear(m_pDoc ? std::optional<std::int32_t>(m_pDoc->Year()) : std::nullopt);
}

::DisplayMode CCalendarDlg::DisplayMode() const {
    return m_pDoc ? m_pDoc->ShownMode() : DISPLAY_CALENDAR;
}

void CCalendarDlg::SetDisplayMode(::DisplayMode mode) {
    update();
    m_pDoc->SetDisplayMode(mode); // tells the views
    SyncDocument();
}

void CCalendarDlg::SelectYear(int year) {
    if (year == m_pDoc->Year())
        return;
    m_pDoc->SetYear(year);
    SyncDocument();
    // A ring on the years follows the shown year, whatever key or click changed it.
    if (m_header.FollowYear(year))
        NotifyFocus();
    update();
}

bool CCalendarDlg::RunCommand(WindowCommand command) {
    switch (command) {
    case WindowCommand::PreviousYear:
    case WindowCommand::NextYear:
        SelectYear(StepYear(m_pDoc->Year(), m_pDoc->MinYear(), m_pDoc->MaxYear(),
                            command == WindowCommand::NextYear ? 1 : -1));
        return true;
    case WindowCommand::CurrentYear:
        SelectYear(CurrentCalendarYear());
        return true;
    case WindowCommand::SwitchMode:
        SetDisplayMode(DisplayMode() == DISPLAY_CALENDAR ? DISPLAY_HOURS : DISPLAY_CALENDAR);
        return true;
    case WindowCommand::Print:
        m_frame.GetActiveView()->OnCommand(CCalendarView::ID_FILE_PRINT);
        return true;
    case WindowCommand::PrintPreview:
        m_frame.GetActiveView()->OnCommand(CCalendarView::ID_FILE_PRINT_PREVIEW);
        return true;
    case WindowCommand::ToggleMaximize:
        ToggleMaximize();
        return true;
    case WindowCommand::LoadCalendar:
        LoadCalendar();
        return true;
    case WindowCommand::Rosters:
        m_rosters.Open();
        return true;
    case WindowCommand::None:
        break;
    }
    return false;
}

void CCalendarDlg::keyPressEvent(QKeyEvent* event) {
    if (HandleFocusKey(*event)) {
        event->accept();
        return;
    }
    if (m_band.SelectionKey(*event) ||
        (m_pDoc && RunCommand(CommandForKey(event->key(), event->modifiers())))) {
        event->accept();
        return;
    }
    CPNGWindow<QDialog>::keyPressEvent(event);
}

void CCalendarDlg::wheelEvent(QWheelEvent* event) {
    const bool overYears =
        m_header.HitTest(ToIntPoint(event->position().toPoint())).element == HeaderElement::Years;
    const int steps = event->angleDelta().y() / 120;
    if (!m_pDoc || !overYears || steps == 0) {
        event->ignore();
        return;
    }
    // Away from the user is the later year.
    RunCommand(steps > 0 ? WindowCommand::NextYear : WindowCommand::PreviousYear);
    event->accept();
}

void CCalendarDlg::dragEnterEvent(QDragEnterEvent* event) {
    if (!m_import.Droppable(event->mimeData()))
        return;
    event->acceptProposedAction();
    m_band.SetDragHover(true);
}

void CCalendarDlg::dragLeaveEvent(QDragLeaveEvent* event) {
    m_band.SetDragHover(false);
    CPNGWindow<QDialog>::dragLeaveEvent(event);
}

void CCalendarDlg::dropEvent(QDropEvent* event) {
    m_band.SetDragHover(false);
    const auto file = m_import.Droppable(event->mimeData());
    if (!file)
        return;
    event->acceptProposedAction();
    m_import.Import(*file);
}

void CCalendarDlg::LoadCalendar() {
    m_import.Open();
}

void CCalendarDlg::mousePressEvent(QMouseEvent* event) {
    if (m_header.HideRing())
        update();
    if (event->button() != Qt::LeftButton) {
        CPNGWindow<QDialog>::mousePressEvent(event);
        return;
    }
    const HeaderCommand command = m_header.Click(ToIntPoint(event->position().toPoint()));
    if (command.action != HeaderAction::PassToSkin) {
        CarryOut(command);
        return;
    }
    CPNGWindow<QDialog>::mousePressEvent(event);
}

void CCalendarDlg::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    const HeaderMove move = m_header.Move(ToIntPoint(at));
    if (move.repaintPrint)
        update(ToQRect(m_header.ElementRect(HeaderElement::Print)));
    switch (move.cursor) {
    case HeaderCursor::Hand:
        UnhoverCaptionButtons(at.x(), at.y());
        SetPointer(SkinCursor::Hand);
        return;
    case HeaderCursor::Arrow:
        UnhoverCaptionButtons(at.x(), at.y());
        SetPointer(QCursor(Qt::ArrowCursor));
        return;
    case HeaderCursor::PassToSkin:
        break;
    }
    CPNGWindow<QDialog>::mouseMoveEvent(event);
}

void CCalendarDlg::Activate(HeaderElement element, std::int32_t year) {
    CarryOut(m_header.Activate(element, year));
}

void CCalendarDlg::CarryOut(const HeaderCommand& command) {
    switch (command.action) {
    case HeaderAction::None:
    case HeaderAction::PassToSkin:
        return;
    case HeaderAction::ShowCalendar:
    case HeaderAction::ShowHours:
        if (m_pDoc)
            SetDisplayMode(command.action == HeaderAction::ShowCalendar ? DISPLAY_CALENDAR : DISPLAY_HOURS);
        return;
    case HeaderAction::SelectYear:
        if (m_pDoc)
            SelectYear(command.year);
        return;
    case HeaderAction::Print:
        RunCommand(WindowCommand::Print);
        return;
    case HeaderAction::OpenRegion:
        m_band.Open(HeaderElement::Region);
        return;
    case HeaderAction::OpenWeek:
        m_band.Open(HeaderElement::Week);
        return;
    case HeaderAction::LoadCalendar:
        // After the caller returns: an accessible action must be answered before the file dialog runs.
        QMetaObject::invokeMethod(
            this, [this] { LoadCalendar(); }, Qt::QueuedConnection);
        return;
    case HeaderAction::OpenWebSite:
        QDesktopServices::openUrl(LogoLink());
        return;
    case HeaderAction::Minimize:
        Minimize();
        return;
    case HeaderAction::ToggleMaximize:
        ToggleMaximize();
        return;
    case HeaderAction::Close:
        OnCloseButton();
        return;
    }
}

void CCalendarDlg::FocusElement(HeaderElement element, std::int32_t year) {
    m_header.SetFocus(element, year);
    if (element == HeaderElement::Region || element == HeaderElement::Week) {
        m_band.Focus(element);
        update();
        return;
    }
    if (!hasFocus())
        setFocus(Qt::TabFocusReason);
    update();
    NotifyFocus();
}

bool CCalendarDlg::focusNextPrevChild(bool next) {
    // The header's elements in their order, with the view's days (or table rows) between the years and
    // the print button. From a drop-down, whose Tab arrives here, the walk goes on from its place.
    if (const auto chooser = m_band.Focused())
        m_header.SetFocus(*chooser);
    CCalendarView* view = m_pDoc ? m_frame.GetActiveView() : nullptr;
    if (view != nullptr && view->hasFocus()) {
        FocusElement(next ? HeaderElement::Print : HeaderElement::Years, m_pDoc->Year());
        return true;
    }
    const auto focus = m_header.Focus();
    const bool intoView =
        view != nullptr && focus && hasFocus() &&
        (next ? *focus == HeaderElement::Years : m_header.Next(HeaderElement::Years, true) == *focus);
    if (intoView) {
        m_header.ClearFocus();
        view->setFocus(Qt::TabFocusReason);
        update();
        return true;
    }
    FocusElement(m_header.Next(focus, next), m_pDoc ? m_pDoc->Year() : 0);
    return true;
}

bool CCalendarDlg::HandleFocusKey(const QKeyEvent& event) {
    // Keys the focused view left unhandled come here too: they are not the header's.
    const auto key = HeaderKeyFor(event.key(), event.modifiers());
    if (!m_header.Focus() || !hasFocus() || !key)
        return false;
    const bool ringShown = m_header.RingShown();
    const HeaderKeyResult result = m_header.Key(*key);
    if (!result.handled)
        return false;
    if (result.focusMoved)
        FocusElement(HeaderElement::Years, m_header.FocusYear());
    else if (m_header.RingShown() != ringShown)
        update();
    CarryOut(result.command);
    return true;
}

bool CCalendarDlg::event(QEvent* event) {
    if (event->type() != QEvent::ToolTip)
        return CPNGWindow<QDialog>::event(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    const auto element = m_header.HitTest(ToIntPoint(help->pos())).element;
    const QRect band = ToQRect(PixelRect(m_header.Layout().band));
    if (const std::u16string note = NoteText(); !element && !note.empty() && band.contains(help->pos())) {
        // A narrow window cuts the note with "…": the tip says it whole, wrapped as rich text is.
        QToolTip::showText(help->globalPos(),
                           QStringLiteral("<p>%1</p>").arg(QString::fromStdU16String(note).toHtmlEscaped()),
                           this, band);
        return true;
    }
    if (!element) {
        QToolTip::hideText();
        event->ignore();
        return true;
    }
    const std::u16string text = HeaderElementTooltip(*element, IsMaximized());
    // Over the years the tip stays while the pointer is on any of them.
    const QRect area = *element == HeaderElement::Years ? QRect() : ToQRect(m_header.ElementRect(*element));
    QToolTip::showText(help->globalPos(), QString::fromStdU16String(text), this, area);
    return true;
}

// Qt's own handlers repaint the whole window on every focus change (activating it, say); here only the focus
// ring shows the focus.
void CCalendarDlg::focusInEvent(QFocusEvent* /*event*/) {
    if (m_header.RingShown())
        update();
}

void CCalendarDlg::focusOutEvent(QFocusEvent* /*event*/) {
    if (m_header.RingShown())
        update();
}

void CCalendarDlg::leaveEvent(QEvent* event) {
    // Leaving straight from the print button: nothing else would bring its label back.
    if (m_header.Leave())
        update(ToQRect(m_header.ElementRect(HeaderElement::Print)));
    CPNGWindow<QDialog>::leaveEvent(event);
}

bool CCalendarDlg::eventFilter(QObject* watched, QEvent* event) {
    // Into the view: no move reaches this window there, so the header's hover looks end here.
    if (watched == &m_frame && event->type() == QEvent::Enter) {
        QEvent leave(QEvent::Leave);
        leaveEvent(&leave);
    }
    return CPNGWindow<QDialog>::eventFilter(watched, event);
}

void CCalendarDlg::NotifyFocus() {
    const auto element = m_header.Focus();
    if (!element || !QAccessible::isActive())
        return;
    if (QAccessibleInterface* item = HeaderAccessible(*this, *element, m_header.FocusYear())) {
        QAccessibleEvent focus(item, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }
}
