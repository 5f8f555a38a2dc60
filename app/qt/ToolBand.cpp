#include "ToolBand.h"

#include "data/CalendarDoc.h"
#include "data/PeriodSummary.h"
#include "data/TableCopy.h"
#include "graphics/qt/QtGeometry.h"
#include "header/HeaderLayout.h"
#include "page/CalendarPagePainter.h"
#include "view/CalendarView.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLocale>
#include <QMimeData>
#include <initializer_list>
#include <memory>
#include <utility>

namespace {

constexpr int REGION_LABEL_GAP = 6;

} // namespace

ToolBand::ToolBand(QWidget& window, CCalendarDoc* doc, CCalendarView& view, std::function<void()> dataChanged)
    : m_window(window), m_doc(doc), m_view(view), m_regionChooser(&window, LookupEnvironment::FromProcess()),
      m_regionLabel(QStringLiteral("Регион:"), &window), m_weekChooser(&window),
      m_weekLabel(QStringLiteral("Неделя:"), &window) {
    if (m_doc && m_doc->Region())
        m_regionChooser.Show(m_doc->Region()->code);
    m_regionChooser.OnChoice(
        [this, changed = std::move(dataChanged)](const std::optional<std::string>& code) {
            if (!m_doc)
                return;
            m_doc->SetRegion(code);
            changed();
            m_window.update();
        });
    m_regionLabel.setBuddy(&m_regionChooser);
    if (m_doc)
        m_weekChooser.Show(m_doc->Calendar().Week());
    m_weekChooser.OnChoice([this](WeekType week) {
        if (!m_doc)
            return;
        m_doc->SetWeek(week);
        m_window.update();
    });
    m_weekLabel.setBuddy(&m_weekChooser);
    // The window's own pointer (a hand over the print button) is not theirs: a child takes its parent's.
    for (QWidget* widget :
         std::initializer_list<QWidget*>{&m_regionChooser, &m_regionLabel, &m_weekChooser, &m_weekLabel})
        widget->setCursor(Qt::ArrowCursor);
    m_flashTimer.setSingleShot(true);
    QObject::connect(&m_flashTimer, &QTimer::timeout, &m_flashTimer, [this] {
        m_flash.clear();
        m_window.update();
    });
}

void ToolBand::Place(const HeaderLayout& layout) {
    const auto place = [](QLabel& label, QComboBox& chooser, const RectF& rect) {
        const QRect at = ToQRect(PixelRect(rect));
        const int labelWidth = label.sizeHint().width() + REGION_LABEL_GAP;
        label.setGeometry(at.adjusted(0, 0, labelWidth - at.width(), 0));
        chooser.setGeometry(at.adjusted(labelWidth, 0, 0, 0));
    };
    place(m_regionLabel, m_regionChooser, layout.region);
    place(m_weekLabel, m_weekChooser, layout.week);
    m_bandArea = ToQRect(PixelRect(layout.band)).adjusted(-1, -1, 1, 1);
}

BandNote ToolBand::Note() const {
    BandNoteSources sources;
    sources.dragHover = m_dragHover;
    sources.flash = m_flash;
    if (!m_doc)
        return ChooseBandNote(sources);
    const std::u16string selection = SelectionNote();
    const std::u16string holidayData = HolidayDataNote(*m_doc);
    const std::u16string schedule = ScheduleHoursNote(*m_doc);
    sources.selection = selection;
    sources.holidayData = holidayData;
    sources.scheduleHours = schedule;
    const std::u16string week = m_doc->Calendar().WeekNote();
    sources.week = week;
    return ChooseBandNote(sources);
}

bool ToolBand::NotePainted(const std::u16string& text) {
    if (text == m_paintedNote)
        return false;
    m_paintedNote = text;
    return true;
}

std::u16string ToolBand::SelectionNote() const {
    if (!m_doc || !m_view.Selection() || m_doc->ShownMode() != DISPLAY_CALENDAR)
        return {};
    const DateRange& range = *m_view.Selection();
    return PeriodSummary(range, m_doc->Calendar().Count(range));
}

void ToolBand::Flash(std::u16string text, int milliseconds) {
    m_flash = std::move(text);
    m_flashTimer.start(milliseconds);
    m_window.update();
}

void ToolBand::EndFlash() {
    m_flash.clear();
    m_flashTimer.stop();
    m_window.update(m_bandArea);
}

void ToolBand::SetDragHover(bool on) {
    if (m_dragHover == on)
        return;
    m_dragHover = on;
    m_view.SetDropHighlight(on);
    m_window.update();
}

void ToolBand::CopyTable() const {
    const auto rows =
        m_view.RowSelection() ? *m_view.RowSelection() : CCalendarView::RowRange{0, TOTALS_ROW_COUNT - 1};
    // The spreadsheet reads numbers by its locale: a decimal comma where the user's locale has one.
    const char decimal = QLocale().decimalPoint() == QStringLiteral(",") ? ',' : '.';
    const TableCopy copy = CopyTotalsRows(m_doc->Totals(), m_doc->Year(), rows.first, rows.last, decimal);
    auto mime = std::make_unique<QMimeData>();
    mime->setText(QString::fromStdString(copy.text));
    mime->setHtml(QString::fromStdString(copy.html));
    QGuiApplication::clipboard()->setMimeData(mime.release());
}

bool ToolBand::SelectionKey(const QKeyEvent& event) {
    if (event.matches(QKeySequence::Copy)) {
        if (m_doc && m_doc->ShownMode() == DISPLAY_HOURS) {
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
    return event.key() == Qt::Key_Escape && event.modifiers() == Qt::NoModifier && m_view.ClearSelection();
}

void ToolBand::ShowDocumentRegion() {
    m_regionChooser.Show(m_doc && m_doc->Region() ? std::optional(m_doc->Region()->code) : std::nullopt);
}

QComboBox& ToolBand::Chooser(HeaderElement element) {
    return element == HeaderElement::Region ? static_cast<QComboBox&>(m_regionChooser) : m_weekChooser;
}

void ToolBand::Open(HeaderElement element) {
    QComboBox& chooser = Chooser(element);
    chooser.setFocus(Qt::OtherFocusReason);
    chooser.showPopup();
}

void ToolBand::Focus(HeaderElement element) {
    // The drop-downs draw their own focus and tell assistive technology themselves.
    Chooser(element).setFocus(Qt::TabFocusReason);
}

std::optional<HeaderElement> ToolBand::Focused() const {
    if (m_regionChooser.hasFocus())
        return HeaderElement::Region;
    if (m_weekChooser.hasFocus())
        return HeaderElement::Week;
    return std::nullopt;
}
