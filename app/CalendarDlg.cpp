#include "CalendarDlg.h"

#include "HeaderPainter.h"
#include "ImportDrop.h"
#include "PictureResources.h"
#include "ProductInfo.h"
#include "data/CalendarDoc.h"
#include "data/PeriodSummary.h"
#include "graphics/ImageResources.h"
#include "graphics/qt/QtImageDecoder.h"
#include "graphics/qt/QtResourceProvider.h"
#include "view/CalendarPagePainter.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QDropEvent>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPixmap>
#include <QResizeEvent>
#include <QString>
#include <QUrl>
#include <QWheelEvent>
#include <algorithm>

namespace {

constexpr std::u16string_view WINDOW_TITLE = u"Производственный календарь";
constexpr ARGB BACKGROUND_FILL = 0xFFFEFE00; // under the picture
constexpr ARGB EDGE_COLOR = 0xFFAAAAAA;
constexpr std::uint32_t EDGE_WIDTH = 1;

// Glyph `index` of the caption-button strip, or none when the strip is short.
const Bitmap* Glyph(const FrameList& glyphs, std::size_t index) {
    return index < glyphs.size() ? glyphs[index].get() : nullptr;
}

QIcon AppIcon() {
    QIcon icon;
    for (const int size : tarvelo::kAppIconSizes) {
        if (size > tarvelo::kWindowIconMaxSize)
            continue;
        const QString path = QString::fromLatin1(tarvelo::kAppIconPrefix.data(),
                                                 static_cast<qsizetype>(tarvelo::kAppIconPrefix.size())) +
                             QString::number(size);
        // Named as PNG: the resource paths carry no suffix, and guessing would load every image plugin.
        icon.addPixmap(QPixmap::fromImage(QImage(path, "PNG")));
    }
    return icon;
}

} // namespace

CCalendarDlg::CCalendarDlg(std::unique_ptr<CCalendarDoc> doc, QWidget* parent)
    : CPNGWindow<QDialog>(parent), m_pDoc(std::move(doc)), m_frame(this) {
    tarvelo::InitPictureResources();
    m_hIcon = AppIcon();
    SetTitle(WINDOW_TITLE);
    SetEdgeLines(EDGE_COLOR, EDGE_WIDTH);
    LoadPictures();
    SetFillBackground(true);
    SetBackgroundColor(BACKGROUND_FILL);
    SetMinSize(MIN_WIDTH, MIN_HEIGHT);
    setAcceptDrops(true); // a production-calendar file dropped here is offered for import
    m_frame.show();
}

CCalendarDlg::~CCalendarDlg() = default;

void CCalendarDlg::LoadPictures() {
    const QtResourceProvider resources;
    const QtImageDecoder decoder;
    const ImageSource source{resources, decoder};

    LoadedImage background;
    LoadImageResource(source, IDR_JPG_BACKGROUND, RESOURCE_TYPE_JPG, background);
    SetBackgroundImage(std::move(background));

    // Row 0 normal, row 1 hovered; columns minimise, maximise, restore, close, size grip.
    const FrameList glyphs = LoadGlyphFrames(source, tarvelo::kCaptionGlyphSize, tarvelo::kCaptionGlyphSize);
    SetMinimizeImages(Glyph(glyphs, 0), Glyph(glyphs, 5));
    SetMaximizeImages(Glyph(glyphs, 1), Glyph(glyphs, 6), Glyph(glyphs, 2), Glyph(glyphs, 7));
    SetCloseImages(Glyph(glyphs, 3), Glyph(glyphs, 8));
    SetGripImages(Glyph(glyphs, 4), Glyph(glyphs, 9));

    ClearFrames(m_printFrames);
    CutFrames(source, IDR_PNG_PRINT, tarvelo::kPrintFrameSize, tarvelo::kPrintFrameSize, m_printFrames);
    ClearFrames(m_tabFrames);
    CutFrames(source, IDR_PNG_TABS, tarvelo::kTabFrameWidth, tarvelo::kTabFrameHeight, m_tabFrames);
    LoadImageResource(source, IDR_PNG_LOGO, RESOURCE_TYPE_PNG, m_logo);
}

void CCalendarDlg::OnInitDialog() {
    setWindowIcon(m_hIcon);
    m_frame.InitialUpdateFrame(m_pDoc.get());
    if (CCalendarView* view = m_frame.GetActiveView())
        connect(view, &CCalendarView::selectionChanged, this, [this] { update(); });
    PlaceFrame();
}

void CCalendarDlg::PlaceFrame() {
    const QRect client = rect().adjusted(FRAME_LEFT, FRAME_TOP, -FRAME_RIGHT, -FRAME_BOTTOM);
    m_frame.setGeometry(client);
    m_frame.update();
}

void CCalendarDlg::resizeEvent(QResizeEvent* event) {
    CPNGWindow<QDialog>::resizeEvent(event);
    PlaceFrame();
}

void CCalendarDlg::DrawContent(Graphics& graphics, const WindowRect& content) {
    HeaderState state{content, m_bPrintHover, m_displayMode, &m_logo, &m_printFrames, &m_tabFrames, {}, {}};
    std::u16string note;
    if (m_pDoc) {
        state.years = YearRange{m_pDoc->m_year, m_pDoc->m_minYear, m_pDoc->m_maxYear};
        // The selected days' figures while there are any; else honest about a year the holiday file
        // knows nothing of: only the weekly days off count.
        note = SelectionNote();
        if (note.empty())
            note = HolidayDataNote(*m_pDoc);
        state.note = note;
    }
    PaintedHeader painted = PaintHeader(graphics, SkinFonts(), state);
    m_layout = painted.layout;
    if (painted.selector)
        m_selector = std::move(*painted.selector);
}

std::u16string CCalendarDlg::SelectionNote() const {
    const CCalendarView* view = m_frame.GetActiveView();
    if (!m_pDoc || view == nullptr || !view->Selection())
        return {};
    const DateRange& range = *view->Selection();
    return PeriodSummary(range, ComputePeriodNorms(m_pDoc->Days(), range));
}

bool CCalendarDlg::SelectionKey(const QKeyEvent& event) {
    CCalendarView* view = m_frame.GetActiveView();
    if (view == nullptr)
        return false;
    if (event.matches(QKeySequence::Copy)) {
        const std::u16string note = SelectionNote();
        if (note.empty())
            return false;
        QGuiApplication::clipboard()->setText(QString::fromStdU16String(note));
        return true;
    }
    // The first Escape lets go of the selection, the next one closes the window as always.
    return event.key() == Qt::Key_Escape && event.modifiers() == Qt::NoModifier && view->ClearSelection();
}

void CCalendarDlg::OnCloseButton() {
    done(0);
}

HeaderHitState CCalendarDlg::HitState() const {
    return {m_layout, m_selector, m_displayMode,
            m_pDoc ? std::optional<std::int32_t>(m_pDoc->m_year) : std::nullopt};
}

void CCalendarDlg::SetDisplayMode(int mode) {
    m_displayMode = mode;
    m_pDoc->m_displayMode = mode;
    update();
    m_pDoc->UpdateAllViews();
}

void CCalendarDlg::SelectYear(int year) {
    if (year == m_pDoc->m_year)
        return;
    m_pDoc->SetYear(year);
    update();
}

bool CCalendarDlg::RunCommand(WindowCommand command) {
    switch (command) {
    case WindowCommand::PreviousYear:
    case WindowCommand::NextYear:
        SelectYear(StepYear(m_pDoc->m_year, m_pDoc->m_minYear, m_pDoc->m_maxYear,
                            command == WindowCommand::NextYear ? 1 : -1));
        return true;
    case WindowCommand::CurrentYear:
        SelectYear(CurrentCalendarYear());
        return true;
    case WindowCommand::SwitchMode:
        SetDisplayMode(m_displayMode == DISPLAY_CALENDAR ? DISPLAY_HOURS : DISPLAY_CALENDAR);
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
    case WindowCommand::None:
        break;
    }
    return false;
}

void CCalendarDlg::keyPressEvent(QKeyEvent* event) {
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
    if (DroppedFile(event->mimeData()))
        event->acceptProposedAction();
}

void CCalendarDlg::dropEvent(QDropEvent* event) {
    const auto file = DroppedFile(event->mimeData());
    if (!file)
        return;
    event->acceptProposedAction();
    if (ImportDroppedFile(*file, *m_pDoc, MessageBoxPrompts(this)))
        update();
}

void CCalendarDlg::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        CPNGWindow<QDialog>::mousePressEvent(event);
        return;
    }
    const QPoint at = event->position().toPoint();
    const HeaderClick click =
        HitTestHeaderClick(HitState(), static_cast<float>(at.x()), static_cast<float>(at.y()));
    switch (click.action) {
    case HeaderClickAction::Print:
        m_frame.GetActiveView()->OnCommand(CCalendarView::ID_FILE_PRINT);
        return;
    case HeaderClickAction::OpenWebSite:
        QDesktopServices::openUrl(QUrl(QStringLiteral(TARVELO_WEBSITE)));
        return;
    case HeaderClickAction::Nothing:
        return;
    case HeaderClickAction::ShowCalendar:
        SetDisplayMode(DISPLAY_CALENDAR);
        return;
    case HeaderClickAction::ShowHours:
        SetDisplayMode(DISPLAY_HOURS);
        return;
    case HeaderClickAction::SelectYear:
        SelectYear(click.year);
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
        SetPointer(m_hCursorHand);
        return;
    case HeaderCursor::Keep:
        return;
    case HeaderCursor::PassToSkin:
        break;
    }
    CPNGWindow<QDialog>::mouseMoveEvent(event);
}
