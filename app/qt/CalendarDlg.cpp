#include "CalendarDlg.h"

#include "ImportDrop.h"
#include "MainWindowLook.h"
#include "ProductInfo.h"
#include "WindowAccessible.h"
#include "data/CalendarDoc.h"
#include "data/PeriodSummary.h"
#include "data/TableCopy.h"
#include "graphics/ImageResources.h"
#include "graphics/qt/QtGeometry.h"
#include "graphics/qt/QtImageDecoder.h"
#include "graphics/qt/QtResourceProvider.h"
#include "page/CalendarPagePainter.h"
#include "resources/PictureResources.h"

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
#include <filesystem>

namespace {

constexpr int REGION_LABEL_GAP = 6;
constexpr int COPIED_NOTE_MS = 1500;
constexpr int LOADED_NOTE_MS = 8000;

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

// The logo's link: the web site a packager named, else the user's guide installed with the program, beside
// bin/ as the shipped data is (share/doc/tarvelo, in the build tree too).
QUrl LogoLink() {
    if (const QString site = QStringLiteral(TARVELO_WEBSITE); !site.isEmpty())
        return QUrl(site);
    std::error_code error;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    const std::filesystem::path guide =
        executable.parent_path().parent_path() / "share" / "doc" / "tarvelo" / "README.ru.md";
    return QUrl::fromLocalFile(QString::fromStdString(guide.string()));
}

} // namespace

CCalendarDlg::CCalendarDlg(std::unique_ptr<CCalendarDoc> doc, QWidget* parent)
    : CPNGWindow<QDialog>(parent), m_pDoc(std::move(doc)), m_frame(this),
      m_regionChooser(this, LookupEnvironment::FromProcess()), m_regionLabel(QStringLiteral("Регион:"), this),
      m_weekChooser(this), m_weekLabel(QStringLiteral("Неделя:"), this) {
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
    if (m_pDoc && m_pDoc->Region())
        m_regionChooser.Show(m_pDoc->Region()->code);
    m_regionChooser.OnChoice([this](const std::optional<std::string>& code) { SelectRegion(code); });
    m_regionLabel.setBuddy(&m_regionChooser);
    if (m_pDoc)
        m_weekChooser.Show(m_pDoc->Calendar().Week());
    m_weekChooser.OnChoice([this](WeekType week) { SelectWeek(week); });
    m_weekLabel.setBuddy(&m_weekChooser);
    // The window's own pointer (a hand over the print button) is not theirs: a child takes its parent's.
    for (QWidget* widget :
         std::initializer_list<QWidget*>{&m_regionChooser, &m_regionLabel, &m_weekChooser, &m_weekLabel})
        widget->setCursor(Qt::ArrowCursor);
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
    SyncDocument();
    HeaderState state{
        content, m_header.PrintHover(), DisplayMode(), &m_logo, &m_printFrames, &m_tabFrames, {}, {}};
    const BandNote note = CurrentNote();
    if (m_pDoc)
        state.years = YearRange{m_pDoc->Year(), m_pDoc->MinYear(), m_pDoc->MaxYear()};
    state.note = HeaderNote(note.text, note.tone, note.offersImport ? LOAD_CALENDAR_LABEL : u"");
    if (note.text != m_paintedNote) {
        m_paintedNote = note.text;
        NotifyNoteChange(*this);
    }
    m_header.SetPainted(PaintHeader(graphics, SkinFonts(), state));
    // The skin laid its buttons out before the content.
    m_header.SetCaptionButtons(
        {ButtonRect(MinimizeButton()), ButtonRect(MaximizeButton()), ButtonRect(CloseButton())});
    if (const auto focus = m_header.Focus(); focus && m_header.RingShown() && hasFocus())
        DrawFocusRing(graphics, ToRectF(m_header.ElementRect(*focus, m_header.FocusYear())));
}

BandNote CCalendarDlg::CurrentNote() const {
    BandNoteSources sources;
    sources.dragHover = m_dragHover;
    sources.flash = m_flash;
    if (!m_pDoc)
        return ChooseBandNote(sources);
    const std::u16string selection = SelectionNote();
    const std::u16string holidayData = HolidayDataNote(*m_pDoc);
    const std::u16string schedule = ScheduleHoursNote(*m_pDoc);
    sources.selection = selection;
    sources.holidayData = holidayData;
    sources.scheduleHours = schedule;
    const std::u16string week = m_pDoc->Calendar().WeekNote();
    sources.week = week;
    return ChooseBandNote(sources);
}

std::u16string CCalendarDlg::SelectionNote() const {
    const CCalendarView* view = m_frame.GetActiveView();
    if (!m_pDoc || view == nullptr || !view->Selection() || DisplayMode() != DISPLAY_CALENDAR)
        return {};
    const DateRange& range = *view->Selection();
    return PeriodSummary(range, m_pDoc->Calendar().Count(range));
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
    FollowHolidayFile();
    update();
}

void CCalendarDlg::SelectWeek(WeekType week) {
    if (!m_pDoc)
        return;
    m_pDoc->SetWeek(week);
    update();
}

void CCalendarDlg::PlaceRegionChooser() {
    // The header's layout places them from the content rectangle alone, so they stand before the first paint.
    const HeaderLayout layout = LayOutHeader(ContentRect(), 0, DisplayMode());
    const auto place = [](QLabel& label, QComboBox& chooser, const RectF& rect) {
        const QRect at = ToQRect(PixelRect(rect));
        const int labelWidth = label.sizeHint().width() + REGION_LABEL_GAP;
        label.setGeometry(at.adjusted(0, 0, labelWidth - at.width(), 0));
        chooser.setGeometry(at.adjusted(labelWidth, 0, 0, 0));
    };
    place(m_regionLabel, m_regionChooser, layout.region);
    place(m_weekLabel, m_weekChooser, layout.week);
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

void CCalendarDlg::SyncDocument() {
    m_header.SetDocumentYear(m_pDoc ? std::optional<std::int32_t>(m_pDoc->Year()) : std::nullopt);
    m_header.SetDisplayMode(DisplayMode());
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
        // A file that names a region shows that region's calendar.
        m_regionChooser.Show(m_pDoc->Region() ? std::optional(m_pDoc->Region()->code) : std::nullopt);
        FollowHolidayFile();
        Flash(loaded.toStdU16String(), LOADED_NOTE_MS);
    }
}

void CCalendarDlg::FollowHolidayFile() {
    if (!m_pDoc)
        return;
    // Every file the data rests on, of each layer, the region's too, and those that would come first if made.
    std::vector<std::filesystem::path> files = m_pDoc->Provenance().watched;
    if (m_pDoc->Region()) {
        const auto& region = m_pDoc->Region()->provenance.watched;
        files.insert(files.end(), region.begin(), region.end());
    }
    m_holidayWatcher.Watch(files);
}

void CCalendarDlg::OnHolidayFileChanged() {
    if (!m_pDoc)
        return;
    m_pDoc->Reload(); // the views repaint; the band's note is the window's own
    FollowHolidayFile();
    update();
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
        m_regionChooser.setFocus(Qt::OtherFocusReason);
        m_regionChooser.showPopup();
        return;
    case HeaderAction::OpenWeek:
        m_weekChooser.setFocus(Qt::OtherFocusReason);
        m_weekChooser.showPopup();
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
        m_hRoot->showMinimized();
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
        // The drop-downs draw their own focus and tell assistive technology themselves.
        (element == HeaderElement::Region ? static_cast<QComboBox&>(m_regionChooser) : m_weekChooser)
            .setFocus(Qt::TabFocusReason);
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
    if (m_regionChooser.hasFocus())
        m_header.SetFocus(HeaderElement::Region);
    else if (m_weekChooser.hasFocus())
        m_header.SetFocus(HeaderElement::Week);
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
    if (!m_header.Focus() || !hasFocus() ||
        (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier)) != 0)
        return false;
    HeaderKey key = HeaderKey::Activate;
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        break;
    case Qt::Key_Left:
        key = HeaderKey::Left;
        break;
    case Qt::Key_Right:
        key = HeaderKey::Right;
        break;
    default:
        return false;
    }
    const bool ringShown = m_header.RingShown();
    const HeaderKeyResult result = m_header.Key(key);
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
    const auto element = m_header.Focus();
    if (!element || !QAccessible::isActive())
        return;
    if (QAccessibleInterface* item = HeaderAccessible(*this, *element, m_header.FocusYear())) {
        QAccessibleEvent focus(item, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }
}
