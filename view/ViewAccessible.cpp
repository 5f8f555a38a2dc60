#include "ViewAccessible.h"

#include "AccessibleItem.h"
#include "CalendarView.h"
#include "data/CalendarDoc.h"
#include "graphics/qt/QtGeometry.h"
#include "page/PageHitTest.h"
#include "page/PageLayout.h"
#include "page/PageTooltips.h"

#include <QAccessibleWidget>
#include <algorithm>
#include <optional>
#include <utility>

namespace {

enum ItemKind { ITEM_DAY, ITEM_ROW };

IntRect PageOf(const QWidget& view) {
    return {0, 0, view.width(), view.height()};
}

// The day of the year `index` (0 = 1 January) as (month index, day); none past the year's end.
std::optional<std::pair<int, int>> DayOfYear(const CCalendarDoc& doc, int index) {
    for (int m = 0; m < 12; ++m) {
        const int days = doc.Month(m).DaysInMonth();
        if (index < days)
            return std::make_pair(m, index + 1);
        index -= days;
    }
    return std::nullopt;
}

int DaysInYear(const CCalendarDoc& doc) {
    int days = 0;
    for (const CCalendarMonth& month : doc.Months())
        days += month.DaysInMonth();
    return days;
}

// A tooltip read aloud: its lines joined into one.
QString OneLine(const std::u16string& text) {
    return QString::fromStdU16String(text).replace(QLatin1Char('\n'), QStringLiteral(", "));
}

class ViewAccessible;

// One day cell or one table row of the view.
class PageItemAccessible final : public AccessibleItem {
public:
    PageItemAccessible(CCalendarView* view, ItemKind kind, int index)
        : AccessibleItem(view), m_kind(kind), m_index(index) {}

    [[nodiscard]] bool isValid() const override;
    [[nodiscard]] QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(Owner());
    }
    [[nodiscard]] QString text(QAccessible::Text t) const override;
    [[nodiscard]] QRect rect() const override;
    [[nodiscard]] QAccessible::Role role() const override {
        return m_kind == ITEM_DAY ? QAccessible::Cell : QAccessible::Row;
    }
    [[nodiscard]] QAccessible::State state() const override;

private:
    [[nodiscard]] const CCalendarDoc* Doc() const {
        const auto* view = static_cast<const CCalendarView*>(Owner());
        return view != nullptr ? view->Document() : nullptr;
    }

    ItemKind m_kind;
    int m_index;
};

// The view: its children are the items of the mode it shows.
class ViewAccessible final : public QAccessibleWidget {
public:
    explicit ViewAccessible(CCalendarView* view) : QAccessibleWidget(view, QAccessible::Table) {}

    [[nodiscard]] QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name && t != QAccessible::Description)
            return QAccessibleWidget::text(t);
        const CCalendarDoc* doc = View()->Document();
        if (doc == nullptr)
            return {};
        // The keys of the view, read when it takes the focus.
        if (t == QAccessible::Description)
            return doc->ShownMode() == DISPLAY_HOURS
                       ? QStringLiteral("Вверх и Вниз — строка; с Shift — выделить; Ctrl+C — копировать")
                       : QStringLiteral(
                             "Стрелки — день, Вверх и Вниз — неделя, Ctrl+Вверх и Ctrl+Вниз — месяц, "
                             "PageUp и PageDown — год; с Shift — выделить; Ctrl+C — копировать");
        return QStringLiteral("%1 %2")
            .arg(doc->ShownMode() == DISPLAY_HOURS ? QStringLiteral("Дни и часы")
                                                   : QStringLiteral("Календарь"))
            .arg(doc->Year());
    }
    [[nodiscard]] int childCount() const override {
        const CCalendarDoc* doc = View()->Document();
        if (doc == nullptr)
            return 0;
        return doc->ShownMode() == DISPLAY_HOURS ? TOTALS_ROW_COUNT : DaysInYear(*doc);
    }
    [[nodiscard]] QAccessibleInterface* child(int index) const override {
        const CCalendarDoc* doc = View()->Document();
        if (doc == nullptr || index < 0 || index >= childCount())
            return nullptr;
        const ItemKind kind = doc->ShownMode() == DISPLAY_HOURS ? ITEM_ROW : ITEM_DAY;
        return m_items.Get(kind, index,
                           [this, kind, index] { return new PageItemAccessible(View(), kind, index); });
    }
    [[nodiscard]] int indexOfChild(const QAccessibleInterface* item) const override {
        for (int k = 0; k < childCount(); ++k) {
            if (child(k) == item)
                return k;
        }
        return -1;
    }
    // The day or row the keyboard is on while the view has the focus.
    [[nodiscard]] QAccessibleInterface* focusChild() const override {
        if (!View()->hasFocus())
            return nullptr;
        const int item = View()->CursorItem();
        return item >= 0 ? child(item) : nullptr;
    }
    [[nodiscard]] QAccessibleInterface* childAt(int x, int y) const override {
        const CCalendarDoc* doc = View()->Document();
        if (doc == nullptr)
            return nullptr;
        const QPoint local = View()->mapFromGlobal(QPoint(x, y));
        const auto hit =
            HitTestPage(*doc, PageOf(*View()), static_cast<float>(local.x()), static_cast<float>(local.y()));
        if (!hit)
            return nullptr;
        if (hit->tableRow >= 0)
            return child(hit->tableRow);
        int index = hit->day - 1;
        for (int m = 0; m < hit->monthIndex; ++m)
            index += doc->Month(m).DaysInMonth();
        return child(index);
    }

    [[nodiscard]] CCalendarView* View() const { return static_cast<CCalendarView*>(widget()); }

private:
    mutable AccessibleItemCache m_items;
};

bool PageItemAccessible::isValid() const {
    const CCalendarDoc* doc = Doc();
    if (doc == nullptr)
        return false;
    if (m_kind == ITEM_ROW)
        return doc->ShownMode() == DISPLAY_HOURS && m_index < TOTALS_ROW_COUNT;
    return doc->ShownMode() == DISPLAY_CALENDAR && m_index < DaysInYear(*doc);
}

QAccessible::State PageItemAccessible::state() const {
    QAccessible::State state;
    state.readOnly = true;
    state.invisible = !isValid();
    if (!isValid())
        return state;
    const auto* view = static_cast<const CCalendarView*>(Owner());
    const CCalendarDoc& doc = *Doc();
    state.focusable = true;
    state.selectable = true;
    state.focused = view->hasFocus() && view->CursorItem() == m_index;
    if (m_kind == ITEM_ROW) {
        const auto& rows = view->RowSelection();
        state.selected = rows && rows->first <= m_index && m_index <= rows->last;
        return state;
    }
    const auto& days = view->Selection();
    const auto day = DayOfYear(doc, m_index);
    const CivilDate date{doc.Year(), day->first + 1, day->second};
    state.selected = days && !(date < days->from) && !(days->to < date);
    return state;
}

QString PageItemAccessible::text(QAccessible::Text t) const {
    if (t != QAccessible::Name || !isValid())
        return {};
    const CCalendarDoc& doc = *Doc();
    if (m_kind == ITEM_ROW)
        return OneLine(RowTooltip(doc, m_index));
    const auto day = DayOfYear(doc, m_index);
    return OneLine(DayTooltip(doc, day->first, day->second));
}

QRect PageItemAccessible::rect() const {
    if (!isValid())
        return {};
    const QWidget& view = *Owner();
    const CCalendarDoc& doc = *Doc();
    if (m_kind == ITEM_ROW)
        return ScreenRect(view, ToQRect(PixelRect(LayoutHoursTable(PageOf(view), false).Row(m_index))));
    const auto day = DayOfYear(doc, m_index);
    return ScreenRect(view, ToQRect(PixelRect(DayRect(doc, PageOf(view), day->first, day->second))));
}

} // namespace

QAccessibleInterface* CalendarViewAccessible(QObject* object) {
    auto* view = qobject_cast<CCalendarView*>(object);
    return view != nullptr ? new ViewAccessible(view) : nullptr;
}
