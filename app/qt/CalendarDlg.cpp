#include "CalendarDlg.h"

#include "ImportDrop.h"
#include "ProductInfo.h"
#include "WindowAccessible.h"
#include "app/HeaderPainter.h"
#include "data/CalendarDoc.h"
#include "data/PeriodSummary.h"
#include "data/TableCopy.h"
#include "data/WorkWeek.h"
#include "graphics/ImageResources.h"
#include "graphics/qt/QtImageDecoder.h"
#include "graphics/qt/QtResourceProvider.h"
#include "page/CalendarPagePainter.h"
#include "resources/PictureResources.h"
#include "skin/qt/CaptionGlyphs.h"

#include <QAccessible>
#include <QClipboard>
#include <QDesktopServices>
#include <QDropEvent>
#include <QFileDialog>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QImage>
#include <QKeyEvent>
#include <QLocale>
#include <QMimeData>
#include <QMouseEvent>
#include <QPixmap>
#include <QResizeEvent>
#include <QString>
#include <QToolTip>
#include <QUrl>
#include <QWheelEvent>
#include <algorithm>

namespace {

constexpr std::u16string_view WINDOW_TITLE = u"Производственный календарь";
constexpr ARGB BACKGROUND_FILL = 0xFFFEFE00; // under the picture
constexpr ARGB EDGE_COLOR = 0xFFAAAAAA;
constexpr std::uint32_t EDGE_WIDTH = 1;
constexpr int REGION_LABEL_GAP = 6;
constexpr int COPIED_NOTE_MS = 1500;
constexpr int LOADED_NOTE_MS = 8000;
constexpr std::u16string_view DROP_NOTE =
    u"Отпустите файл, чтобы загрузить из него производственный календарь";

QIcon AppIcon() {
    QIcon icon;
    for (const int size : tarvelo::kAppIconSizes) {
        if (size > tarvelo::kWindowIconMaxSize)
            continue;
        const QString path = QString::fromLatin1(tarvelo::kAppIconPrefix.data(),
                                                 static_cast<qsizetype>(tarvelo::kAppIconPrefix.size())) +
                             QString::number(size);
        if (const auto bytes = ReadResource(path))
            icon.addPixmap(QPixmap::fromImage(DecodeImage(*bytes)));
    }
    return icon;
}

} // namespace

CCalendarDlg::CCalendarDlg(std::unique_ptr<CCalendarDoc> doc, QWidget* parent)
    : CPNGWindow<QDialog>(parent), m_pDoc(std::move(doc)), m_frame(this),
      m_regionChooser(this, LookupEnvironment::FromProcess()),
      m_regionLabel(QStringLiteral("Регион:"), this) {
    tarvelo::InitPictureResources();
    SetTitle(WINDOW_TITLE);
    SetEdgeLines(EDGE_COLOR, EDGE_WIDTH);
    LoadPictures();
    SetFillBackground(true);
    SetBackgroundColor(BACKGROUND_FILL);
    SetMinSize(MIN_WIDTH, MIN_HEIGHT);
    setAcceptDrops(true); // a production-calendar file dropped here is offered for import
    // The same limit for the window manager's own resizing (Alt+drag, keyboard, tiling): Qt passes it on
    // in the size hints.
    setMinimumSize(MIN_WIDTH, MIN_HEIGHT);
    // The header's elements take the keyboard focus through this window; the view takes none.
    setFocusPolicy(Qt::StrongFocus);
    m_frame.installEventFilter(this);
    m_frame.show();
    if (m_pDoc && m_pDoc->Region())
        m_regionChooser.Show(m_pDoc->Region()->code);
    m_regionChooser.OnChoice([this](const std::optional<std::string>& code) { SelectRegion(code); });
    m_regionLabel.setBuddy(&m_regionChooser);
    // The window, not the drop-down (the first child that takes Tab), has the focus when it is first shown.
    setFocus(Qt::OtherFocusReason);
    m_flashTimer.setSingleShot(true);
    connect(&m_flashTimer, &QTimer::timeout, this, [this] {
        m_flash.clear();
        update();
    });
}

CCalendarDlg::~CCalendarDlg() = default;

void CCalendarDlg::LoadPictures() {
    const QtResourceProvider resources;
    const QtImageDecoder decoder;
    const ImageSource source{resources, decoder};

    LoadedImage background;
    LoadImageResource(source, IDR_JPG_BACKGROUND, RESOURCE_TYPE_JPG, background);
    SetBackgroundImage(std::move(background));

    SetCaptionGlyphs(*this, LoadGlyphFrames(source, tarvelo::kCaptionGlyphSize, tarvelo::kCaptionGlyphSize));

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
        connect(view, &CCalendarView::selectionChanged, this, [this] {
            // A moment's message gives way to what the user does next.
            m_flash.clear();
            m_flashTimer.stop();
            update();
        });
    PlaceFrame();
    // The window, not the view, has the focus when it first shows: the first Tab reaches the first tab.
    setFocus(Qt::OtherFocusReason);
}

void CCalendarDlg::PlaceFrame() {
    const QRect client = rect().adjusted(FRAME_LEFT, FRAME_TOP, -FRAME_RIGHT, -FRAME_BOTTOM);
    m_frame.setGeometry(client);
    m_frame.update();
    PlaceRegionChooser();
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
            FollowHolidayFile();
        },
        Qt::QueuedConnection);
}

void CCalendarDlg::DrawContent(Graphics& graphics, const IntRect& content) {
    HeaderState state{content, m_bPrintHover, DisplayMode(), &m_logo, &m_printFrames, &m_tabFrames, {}, {}};
    const BandNote note = CurrentNote();
    if (m_pDoc)
        state.years = YearRange{m_pDoc->Year(), m_pDoc->MinYear(), m_pDoc->MaxYear()};
    state.note = HeaderNote(note.text, note.tone, note.offersImport ? LOAD_CALENDAR_LABEL : u"");
    if (note.text != m_paintedNote) {
        m_paintedNote = note.text;
        NotifyNoteChange(*this);
    }
    PaintedHeader painted = PaintHeader(graphics, SkinFonts(), state);
    m_layout = painted.layout;
    if (painted.selector)
        m_selector = std::move(*painted.selector);
    if (m_focus && m_focusRingShown && hasFocus())
        DrawFocusRing(graphics, ElementRect(*m_focus, m_focusYear));
}

CCalendarDlg::BandNote CCalendarDlg::CurrentNote() const {
    if (m_dragHover)
        return {std::u16string(DROP_NOTE), NoteTone::Info, false};
    if (!m_flash.empty())
        return {m_flash, NoteTone::Info, false};
    if (!m_pDoc)
        return {};
    if (std::u16string selection = SelectionNote(); !selection.empty())
        return {std::move(selection), NoteTone::Info, false};
    // Honest about what the figures rest on: a year the holiday file knows nothing of counts only the
    // weekly days off, and a week other than the five-day one gives a schedule's hours.
    BandNote note{HolidayDataNote(*m_pDoc), NoteTone::Problem, false};
    note.offersImport = !note.text.empty();
    if (const std::u16string schedule = ScheduleHoursNote(*m_pDoc); !schedule.empty())
        note.text += (note.text.empty() ? u"" : u" · ") + schedule;
    if (note.text.empty())
        return {};
    return note;
}

std::u16string CCalendarDlg::SelectionNote() const {
    const CCalendarView* view = m_frame.GetActiveView();
    if (!m_pDoc || view == nullptr || !view->Selection() || DisplayMode() != DISPLAY_CALENDAR)
        return {};
    const DateRange& range = *view->Selection();
    const HoursBasis basis =
        FollowsFiveDayWeek(m_pDoc->Days().Weekend()) ? HoursBasis::LegalNorm : HoursBasis::Schedule;
    return PeriodSummary(range, ComputePeriodNorms(m_pDoc->Days(), range), basis);
}

void CCalendarDlg::Flash(std::u16string text, int milliseconds) {
    m_flash = std::move(text);
    m_flashTimer.start(milliseconds);
    update();
}

void CCalendarDlg::CopyTable() {
    const CCalendarView* view = m_frame.GetActiveView();
    const auto rows = view != nullptr && view->RowSelection()
                          ? *view->RowSelection()
                          : CCalendarView::RowRange{0, TOTALS_ROW_COUNT - 1};
    // The spreadsheet reads numbers by its locale: a decimal comma where the user's locale has one.
    const char decimal = QLocale().decimalPoint() == QStringLiteral(",") ? ',' : '.';
    const TableCopy copy = CopyTotalsRows(m_pDoc->Totals(), m_pDoc->Year(), rows.first, rows.last, decimal);
    auto mime = std::make_unique<QMimeData>();
    mime->setText(QString::fromStdString(copy.text));
    mime->setHtml(QString::fromStdString(copy.html));
    QGuiApplication::clipboard()->setMimeData(mime.release());
}

void CCalendarDlg::SelectRegion(const std::optional<std::string>& code) {
    if (!m_pDoc)
        return;
    m_pDoc->SetRegion(code);
    update();
}

void CCalendarDlg::PlaceRegionChooser() {
    // The header's layout places it from the content rectangle alone, so it stands before the first paint.
    const QRect place = ToQRect(TruncatedRect(LayOutHeader(ContentRect(), 0, DisplayMode()).region));
    const int labelWidth = m_regionLabel.sizeHint().width() + REGION_LABEL_GAP;
    m_regionLabel.setGeometry(place.adjusted(0, 0, labelWidth - place.width(), 0));
    m_regionChooser.setGeometry(place.adjusted(labelWidth, 0, 0, 0));
}

bool CCalendarDlg::SelectionKey(const QKeyEvent& event) {
    CCalendarView* view = m_frame.GetActiveView();
    if (view == nullptr)
        return false;
    if (event.matches(QKeySequence::Copy)) {
        if (m_pDoc && DisplayMode() == DISPLAY_HOURS) {
            CopyTable();
        } else {
            const std::u16string note = SelectionNote();
            if (note.empty())
                return false;
            QGuiApplication::clipboard()->setText(QString::fromStdU16String(note));
        }
        Flash(u"Скопировано", COPIED_NOTE_MS);
        return true;
    }
    // The first Escape lets go of the selection, the next one closes the window as always.
    return event.key() == Qt::Key_Escape && event.modifiers() == Qt::NoModifier && view->ClearSelection();
}

void CCalendarDlg::OnCloseButton() {
    done(0);
}

HeaderHitState CCalendarDlg::HitState() const {
    return {m_layout, m_selector, DisplayMode(),
            m_pDoc ? std::optional<std::int32_t>(m_pDoc->Year()) : std::nullopt};
}

::DisplayMode CCalendarDlg::DisplayMode() const {
    return m_pDoc ? m_pDoc->ShownMode() : DISPLAY_CALENDAR;
}

void CCalendarDlg::SetDisplayMode(::DisplayMode mode) {
    update();
    m_pDoc->SetDisplayMode(mode); // tells the views
}

void CCalendarDlg::SelectYear(int year) {
    if (year == m_pDoc->Year())
        return;
    m_pDoc->SetYear(year);
    // A ring on the years follows the shown year, whatever key or click changed it.
    if (m_focus == HeaderElement::Years && ElementRect(HeaderElement::Years, year).Width > 0) {
        m_focusYear = year;
        NotifyFocus();
    }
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
    if (SelectionKey(*event) || (m_pDoc && RunCommand(CommandForKey(event->key(), event->modifiers())))) {
        event->accept();
        return;
    }
    CPNGWindow<QDialog>::keyPressEvent(event);
}

void CCalendarDlg::wheelEvent(QWheelEvent* event) {
    const QPointF at = event->position();
    const bool overYears =
        std::any_of(m_selector.rects.begin(), m_selector.rects.end(), [&at](const RectF& r) {
            return Contains(r, static_cast<float>(at.x()), static_cast<float>(at.y()));
        });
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
    if (!m_pDoc || !DroppedFile(event->mimeData()))
        return;
    event->acceptProposedAction();
    SetDragHover(true);
}

void CCalendarDlg::dragLeaveEvent(QDragLeaveEvent* event) {
    SetDragHover(false);
    CPNGWindow<QDialog>::dragLeaveEvent(event);
}

void CCalendarDlg::SetDragHover(bool on) {
    if (m_dragHover == on)
        return;
    m_dragHover = on;
    if (CCalendarView* view = m_frame.GetActiveView())
        view->SetDropHighlight(on);
    update();
}

void CCalendarDlg::dropEvent(QDropEvent* event) {
    SetDragHover(false);
    const auto file = DroppedFile(event->mimeData());
    if (!file || !m_pDoc)
        return;
    event->acceptProposedAction();
    ImportFile(*file);
}

void CCalendarDlg::LoadCalendar() {
    if (!m_pDoc)
        return;
    const QString file = QFileDialog::getOpenFileName(
        this, QStringLiteral("Загрузить производственный календарь"), QString(),
        QStringLiteral("Производственный календарь (*.xml *.csv);;Все файлы (*)"));
    if (file.isEmpty())
        return;
    ImportFile(std::filesystem::path(file.toStdString()));
}

void CCalendarDlg::ImportFile(const std::filesystem::path& file) {
    QString loaded;
    if (ImportDroppedFile(file, *m_pDoc, MessageBoxPrompts(this), &loaded)) {
        FollowHolidayFile();
        Flash(loaded.toStdU16String(), LOADED_NOTE_MS);
    }
}

void CCalendarDlg::FollowHolidayFile() {
    if (m_pDoc)
        m_holidayWatcher.Watch(m_pDoc->HolidayStatus().path);
}

void CCalendarDlg::OnHolidayFileChanged() {
    if (!m_pDoc)
        return;
    m_pDoc->Reload(); // the views repaint; the band's note is the window's own
    FollowHolidayFile();
    update();
}

void CCalendarDlg::mousePressEvent(QMouseEvent* event) {
    if (m_focusRingShown) {
        m_focusRingShown = false;
        update();
    }
    if (event->button() != Qt::LeftButton) {
        CPNGWindow<QDialog>::mousePressEvent(event);
        return;
    }
    const QPoint at = event->position().toPoint();
    const HeaderClick click =
        HitTestHeaderClick(HitState(), static_cast<float>(at.x()), static_cast<float>(at.y()));
    switch (click.action) {
    case HeaderClickAction::Print:
        Activate(HeaderElement::Print);
        return;
    case HeaderClickAction::OpenWebSite:
        Activate(HeaderElement::Logo);
        return;
    case HeaderClickAction::LoadCalendar:
        Activate(HeaderElement::LoadCalendar);
        return;
    case HeaderClickAction::Nothing:
        return;
    case HeaderClickAction::ShowCalendar:
        Activate(HeaderElement::CalendarTab);
        return;
    case HeaderClickAction::ShowHours:
        Activate(HeaderElement::HoursTab);
        return;
    case HeaderClickAction::SelectYear:
        Activate(HeaderElement::Years, click.year);
        return;
    case HeaderClickAction::PassToSkin:
        break;
    }
    CPNGWindow<QDialog>::mousePressEvent(event);
}

void CCalendarDlg::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    const HeaderMove move =
        TrackHeaderMove(HitState(), m_bPrintHover, static_cast<float>(at.x()), static_cast<float>(at.y()));
    if (move.repaintPrint) {
        m_bPrintHover = move.printHover;
        update(ToQRect(TruncatedRect(m_layout.print)));
    }
    switch (move.cursor) {
    case HeaderCursor::Hand:
        UnhoverCaptionButtons(at);
        SetPointer(m_hCursorHand);
        return;
    case HeaderCursor::Arrow:
        UnhoverCaptionButtons(at);
        SetPointer(QCursor(Qt::ArrowCursor));
        return;
    case HeaderCursor::PassToSkin:
        break;
    }
    CPNGWindow<QDialog>::mouseMoveEvent(event);
}

RectF CCalendarDlg::ElementRect(HeaderElement element, std::int32_t year) const {
    const auto button = [](const SkinButton& b) { return ToRectF(ButtonRect(b)); };
    switch (element) {
    case HeaderElement::CalendarTab:
        return m_layout.tabCalendar;
    case HeaderElement::HoursTab:
        return m_layout.tabHours;
    case HeaderElement::Years:
        for (std::size_t k = 0; k < std::min(m_selector.years.size(), m_selector.rects.size()); ++k) {
            if (m_selector.years[k] == year)
                return m_selector.rects[k];
        }
        return {};
    case HeaderElement::Print:
        return m_layout.print;
    case HeaderElement::Region:
        return m_layout.region;
    case HeaderElement::LoadCalendar:
        return m_layout.noteAction;
    case HeaderElement::Logo:
        return m_layout.link;
    case HeaderElement::Minimize:
        return button(MinimizeButton());
    case HeaderElement::Maximize:
        return button(MaximizeButton());
    case HeaderElement::Close:
        return button(CloseButton());
    }
    return {};
}

void CCalendarDlg::Activate(HeaderElement element, std::int32_t year) {
    switch (element) {
    case HeaderElement::CalendarTab:
    case HeaderElement::HoursTab: {
        const ::DisplayMode mode = element == HeaderElement::CalendarTab ? DISPLAY_CALENDAR : DISPLAY_HOURS;
        // The active tab does nothing, as its click does.
        if (m_pDoc && mode != DisplayMode())
            SetDisplayMode(mode);
        return;
    }
    case HeaderElement::Years:
        if (m_pDoc)
            SelectYear(year);
        return;
    case HeaderElement::Print:
        RunCommand(WindowCommand::Print);
        return;
    case HeaderElement::Region:
        m_regionChooser.setFocus(Qt::OtherFocusReason);
        m_regionChooser.showPopup();
        return;
    case HeaderElement::LoadCalendar:
        // After the caller returns: an accessible action must be answered before the file dialog runs.
        QMetaObject::invokeMethod(
            this, [this] { LoadCalendar(); }, Qt::QueuedConnection);
        return;
    case HeaderElement::Logo:
        QDesktopServices::openUrl(QUrl(QStringLiteral(TARVELO_WEBSITE)));
        return;
    case HeaderElement::Minimize:
        m_hRoot->showMinimized();
        return;
    case HeaderElement::Maximize:
        ToggleMaximize();
        return;
    case HeaderElement::Close:
        OnCloseButton();
        return;
    }
}

void CCalendarDlg::FocusElement(HeaderElement element, std::int32_t year) {
    m_focus = element;
    m_focusYear = year;
    if (element == HeaderElement::Region) {
        // The drop-down draws its own focus and tells assistive technology itself.
        m_focusRingShown = false;
        m_regionChooser.setFocus(Qt::TabFocusReason);
        update();
        return;
    }
    if (element == HeaderElement::Years && ElementRect(element, year).Width <= 0 && m_pDoc)
        m_focusYear = m_pDoc->Year();
    m_focusRingShown = true;
    if (!hasFocus())
        setFocus(Qt::TabFocusReason);
    update();
    NotifyFocus();
}

HeaderElement CCalendarDlg::NextShownElement(HeaderElement element, bool next) const {
    for (std::size_t k = 0; k < HEADER_TAB_ORDER.size(); ++k) {
        element = NextHeaderElement(element, next);
        // Without a document there are no years to visit; the note's action only while it shows.
        if (element == HeaderElement::Years && !m_pDoc)
            continue;
        if (element == HeaderElement::LoadCalendar && m_layout.noteAction.Width <= 0)
            continue;
        break;
    }
    return element;
}

bool CCalendarDlg::focusNextPrevChild(bool next) {
    // The header's elements in their order, with the view's days (or table rows) between the years and
    // the print button. From the region drop-down, whose Tab arrives here, the walk goes on from its place.
    if (m_regionChooser.hasFocus())
        m_focus = HeaderElement::Region;
    CCalendarView* view = m_pDoc ? m_frame.GetActiveView() : nullptr;
    if (view != nullptr && view->hasFocus()) {
        FocusElement(next ? HeaderElement::Print : HeaderElement::Years, m_pDoc->Year());
        return true;
    }
    const bool intoView =
        view != nullptr && m_focus && hasFocus() &&
        (next ? *m_focus == HeaderElement::Years : NextShownElement(HeaderElement::Years, true) == *m_focus);
    if (intoView) {
        m_focus.reset();
        view->setFocus(Qt::TabFocusReason);
        update();
        return true;
    }
    const HeaderElement element = m_focus ? NextShownElement(*m_focus, next)
                                          : (next ? HEADER_TAB_ORDER.front() : HEADER_TAB_ORDER.back());
    FocusElement(element, m_pDoc ? m_pDoc->Year() : 0);
    return true;
}

bool CCalendarDlg::HandleFocusKey(const QKeyEvent& event) {
    // Keys the focused view left unhandled come here too: they are not the header's.
    if (!m_focus || !hasFocus() ||
        (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier)) != 0)
        return false;
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (!m_focusRingShown) {
            m_focusRingShown = true;
            update();
        }
        Activate(*m_focus, m_focusYear);
        return true;
    case Qt::Key_Left:
    case Qt::Key_Right: {
        if (*m_focus != HeaderElement::Years)
            return false;
        // Years grow from left to right; the focus stops at the ends of what the selector shows.
        const std::int32_t target = m_focusYear + (event.key() == Qt::Key_Right ? 1 : -1);
        if (ElementRect(HeaderElement::Years, target).Width > 0)
            FocusElement(HeaderElement::Years, target);
        return true;
    }
    default:
        return false;
    }
}

std::optional<HeaderElement> CCalendarDlg::ElementAt(QPoint at) const {
    const auto x = static_cast<float>(at.x());
    const auto y = static_cast<float>(at.y());
    for (const HeaderElement element : HEADER_TAB_ORDER) {
        if (element == HeaderElement::Years) {
            const bool overYear = std::any_of(m_selector.rects.begin(), m_selector.rects.end(),
                                              [x, y](const RectF& r) { return Contains(r, x, y); });
            if (overYear)
                return element;
            continue;
        }
        if (Contains(ElementRect(element), x, y))
            return element;
    }
    return std::nullopt;
}

bool CCalendarDlg::event(QEvent* event) {
    if (event->type() != QEvent::ToolTip)
        return CPNGWindow<QDialog>::event(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    const auto element = ElementAt(help->pos());
    if (!element) {
        QToolTip::hideText();
        event->ignore();
        return true;
    }
    const std::u16string text = HeaderElementTooltip(*element, IsMaximized());
    // Over the years the tip stays while the pointer is on any of them.
    const QRect area =
        *element == HeaderElement::Years ? QRect() : ToQRect(TruncatedRect(ElementRect(*element)));
    QToolTip::showText(help->globalPos(), QString::fromStdU16String(text), this, area);
    return true;
}

// Qt's own handlers repaint the whole window on every focus change (activating it, say); here only the focus
// ring shows the focus.
void CCalendarDlg::focusInEvent(QFocusEvent* /*event*/) {
    if (m_focusRingShown)
        update();
}

void CCalendarDlg::focusOutEvent(QFocusEvent* /*event*/) {
    if (m_focusRingShown)
        update();
}

void CCalendarDlg::leaveEvent(QEvent* event) {
    // Leaving straight from the print button: nothing else would bring its label back.
    if (m_bPrintHover) {
        m_bPrintHover = false;
        update(ToQRect(TruncatedRect(m_layout.print)));
    }
    CPNGWindow<QDialog>::leaveEvent(event);
}

void CCalendarDlg::UnhoverCaptionButtons(QPoint at) {
    // A jump from a caption button straight onto the header passes no point between them.
    for (SkinButton* button : {&m_btnMinimize, &m_btnMaximize, &m_btnClose, &m_btnGrip})
        UpdateButtonHover(*button, *this, at.x(), at.y(), m_hCursorHand);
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
    if (!m_focus || !QAccessible::isActive())
        return;
    if (QAccessibleInterface* item = HeaderAccessible(*this, *m_focus, m_focusYear)) {
        QAccessibleEvent focus(item, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }
}
