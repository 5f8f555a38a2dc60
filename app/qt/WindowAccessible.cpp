#include "WindowAccessible.h"

#include "CalendarDlg.h"
#include "data/CalendarDoc.h"
#include "view/AccessibleItem.h"
#include "view/ViewAccessible.h"

#include <QAccessibleWidget>
#include <algorithm>
#include <array>

namespace {

// The header's items: the two containers, their children, the single buttons and the tool band's note.
enum ItemKind { ITEM_TAB_LIST, ITEM_TAB, ITEM_YEAR_LIST, ITEM_YEAR, ITEM_BUTTON, ITEM_NOTE };

// The window's own children before its child widgets, in Tab order; the note comes last.
constexpr std::array<HeaderElement, 6> BUTTONS = {HeaderElement::Print,    HeaderElement::LoadCalendar,
                                                  HeaderElement::Logo,     HeaderElement::Minimize,
                                                  HeaderElement::Maximize, HeaderElement::Close};
constexpr int NOTE_CHILD = 2 + static_cast<int>(BUTTONS.size());
constexpr int HEADER_CHILDREN = NOTE_CHILD + 1;

QRect ToQRect(const RectF& r) {
    return {static_cast<int>(r.X), static_cast<int>(r.Y), static_cast<int>(r.Width),
            static_cast<int>(r.Height)};
}

RectF Union(const RectF& a, const RectF& b) {
    const float left = std::min(a.X, b.X);
    const float top = std::min(a.Y, b.Y);
    return {left, top, std::max(a.X + a.Width, b.X + b.Width) - left,
            std::max(a.Y + a.Height, b.Y + b.Height) - top};
}

// The selector's years from left to right (the selector keeps them right to left).
std::vector<std::int32_t> YearsLeftToRight(const CCalendarDlg& dialog) {
    std::vector<std::int32_t> years = dialog.Years().years;
    std::reverse(years.begin(), years.end());
    return years;
}

class HeaderItemAccessible final : public AccessibleItem, public QAccessibleActionInterface {
public:
    HeaderItemAccessible(CCalendarDlg* dialog, ItemKind kind, int index)
        : AccessibleItem(dialog), m_kind(kind), m_index(index) {}

    [[nodiscard]] bool isValid() const override;
    [[nodiscard]] QAccessibleInterface* parent() const override;
    [[nodiscard]] QAccessibleInterface* child(int index) const override;
    [[nodiscard]] int childCount() const override;
    [[nodiscard]] int indexOfChild(const QAccessibleInterface* child) const override;
    [[nodiscard]] QString text(QAccessible::Text t) const override;
    [[nodiscard]] QRect rect() const override;
    [[nodiscard]] QAccessible::Role role() const override;
    [[nodiscard]] QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override {
        const bool acts = m_kind != ITEM_TAB_LIST && m_kind != ITEM_YEAR_LIST && m_kind != ITEM_NOTE;
        return type == QAccessible::ActionInterface && acts ? static_cast<QAccessibleActionInterface*>(this)
                                                            : nullptr;
    }

    [[nodiscard]] QStringList actionNames() const override { return {pressAction(), setFocusAction()}; }
    void doAction(const QString& name) override;
    [[nodiscard]] QStringList keyBindingsForAction(const QString& name) const override;

private:
    [[nodiscard]] CCalendarDlg* Dialog() const { return static_cast<CCalendarDlg*>(Owner()); }
    // The element the item stands for; the year lists stand for the selector as a whole.
    [[nodiscard]] HeaderElement Element() const;
    // The year of a year item; 0 for any other.
    [[nodiscard]] std::int32_t Year() const;

    ItemKind m_kind;
    int m_index;
};

// The main window: the header's items, then its child widgets (the frame with the view).
class WindowAccessible final : public QAccessibleWidget {
public:
    explicit WindowAccessible(CCalendarDlg* dialog) : QAccessibleWidget(dialog, QAccessible::Window) {}

    [[nodiscard]] int childCount() const override {
        return HEADER_CHILDREN + QAccessibleWidget::childCount();
    }
    [[nodiscard]] QAccessibleInterface* child(int index) const override {
        if (index < 0)
            return nullptr;
        if (index == 0)
            return Item(ITEM_TAB_LIST, 0);
        if (index == 1)
            return Item(ITEM_YEAR_LIST, 0);
        if (index == NOTE_CHILD)
            return Item(ITEM_NOTE, 0);
        if (index < HEADER_CHILDREN)
            return Item(ITEM_BUTTON, index - 2);
        return QAccessibleWidget::child(index - HEADER_CHILDREN);
    }
    [[nodiscard]] int indexOfChild(const QAccessibleInterface* item) const override {
        for (int k = 0; k < HEADER_CHILDREN; ++k) {
            if (child(k) == item)
                return k;
        }
        const int index = QAccessibleWidget::indexOfChild(item);
        return index < 0 ? -1 : index + HEADER_CHILDREN;
    }
    [[nodiscard]] QAccessibleInterface* childAt(int x, int y) const override {
        for (int k = 0; k < HEADER_CHILDREN; ++k) {
            QAccessibleInterface* item = child(k);
            if (item->rect().contains(x, y))
                return item;
        }
        return QAccessibleWidget::childAt(x, y);
    }
    [[nodiscard]] QAccessibleInterface* focusChild() const override {
        const CCalendarDlg& dialog = Dialog();
        if (!dialog.hasFocus() || !dialog.FocusedElement())
            return QAccessibleWidget::focusChild();
        return Find(*dialog.FocusedElement(), dialog.FocusedYear());
    }

    // The item of an element (the year's cell for the selector).
    [[nodiscard]] QAccessibleInterface* Find(HeaderElement element, std::int32_t year) const {
        switch (element) {
        case HeaderElement::CalendarTab:
            return Item(ITEM_TAB, 0);
        case HeaderElement::HoursTab:
            return Item(ITEM_TAB, 1);
        case HeaderElement::Years: {
            const std::vector<std::int32_t> years = YearsLeftToRight(Dialog());
            const auto found = std::find(years.begin(), years.end(), year);
            return found == years.end() ? nullptr : Item(ITEM_YEAR, static_cast<int>(found - years.begin()));
        }
        default: {
            // The region drop-down is a widget with an interface of its own.
            const auto* found = std::find(BUTTONS.begin(), BUTTONS.end(), element);
            if (found == BUTTONS.end())
                return nullptr;
            return Item(ITEM_BUTTON, static_cast<int>(found - BUTTONS.begin()));
        }
        }
    }

    [[nodiscard]] QAccessibleInterface* Item(ItemKind kind, int index) const {
        return m_items.Get(kind, index, [this, kind, index] {
            return new HeaderItemAccessible(const_cast<CCalendarDlg*>(&Dialog()), kind, index);
        });
    }

private:
    [[nodiscard]] const CCalendarDlg& Dialog() const { return *static_cast<const CCalendarDlg*>(widget()); }

    mutable AccessibleItemCache m_items;
};

WindowAccessible* WindowOf(QWidget* dialog) {
    return dynamic_cast<WindowAccessible*>(QAccessible::queryAccessibleInterface(dialog));
}

bool HeaderItemAccessible::isValid() const {
    const CCalendarDlg* dialog = Dialog();
    if (dialog == nullptr)
        return false;
    if (m_kind == ITEM_YEAR)
        return m_index < static_cast<int>(dialog->Years().years.size());
    return true;
}

HeaderElement HeaderItemAccessible::Element() const {
    switch (m_kind) {
    case ITEM_TAB:
        return m_index == 0 ? HeaderElement::CalendarTab : HeaderElement::HoursTab;
    case ITEM_TAB_LIST:
        return HeaderElement::CalendarTab;
    case ITEM_YEAR_LIST:
    case ITEM_YEAR:
        return HeaderElement::Years;
    case ITEM_NOTE:
        // Beside its action, where there is one.
        return HeaderElement::LoadCalendar;
    case ITEM_BUTTON:
        break;
    }
    return BUTTONS[static_cast<std::size_t>(m_index)];
}

std::int32_t HeaderItemAccessible::Year() const {
    if (m_kind != ITEM_YEAR || !isValid())
        return 0;
    return YearsLeftToRight(*Dialog())[static_cast<std::size_t>(m_index)];
}

QAccessibleInterface* HeaderItemAccessible::parent() const {
    WindowAccessible* window = WindowOf(Dialog());
    if (window == nullptr)
        return nullptr;
    if (m_kind == ITEM_TAB)
        return window->Item(ITEM_TAB_LIST, 0);
    if (m_kind == ITEM_YEAR)
        return window->Item(ITEM_YEAR_LIST, 0);
    return window;
}

int HeaderItemAccessible::childCount() const {
    if (m_kind == ITEM_TAB_LIST)
        return 2;
    if (m_kind == ITEM_YEAR_LIST && Dialog() != nullptr)
        return static_cast<int>(Dialog()->Years().years.size());
    return 0;
}

QAccessibleInterface* HeaderItemAccessible::child(int index) const {
    WindowAccessible* window = WindowOf(Dialog());
    if (window == nullptr || index < 0 || index >= childCount())
        return nullptr;
    return window->Item(m_kind == ITEM_TAB_LIST ? ITEM_TAB : ITEM_YEAR, index);
}

int HeaderItemAccessible::indexOfChild(const QAccessibleInterface* item) const {
    for (int k = 0; k < childCount(); ++k) {
        if (child(k) == item)
            return k;
    }
    return -1;
}

QString HeaderItemAccessible::text(QAccessible::Text t) const {
    const CCalendarDlg* dialog = Dialog();
    if (dialog == nullptr)
        return {};
    const HeaderElement element = Element();
    switch (t) {
    case QAccessible::Name:
        if (m_kind == ITEM_YEAR)
            return QString::number(Year());
        if (m_kind == ITEM_TAB_LIST)
            return QStringLiteral("Режим");
        if (m_kind == ITEM_NOTE)
            return QString::fromStdU16String(dialog->CurrentNote().text);
        return QString::fromStdU16String(std::u16string(HeaderElementName(element, dialog->IsMaximized())));
    case QAccessible::Accelerator:
        if (m_kind == ITEM_TAB_LIST || m_kind == ITEM_YEAR_LIST || m_kind == ITEM_NOTE)
            return {};
        return QString::fromStdU16String(std::u16string(HeaderElementShortcut(element)));
    default:
        return {};
    }
}

QRect HeaderItemAccessible::rect() const {
    const CCalendarDlg* dialog = Dialog();
    if (dialog == nullptr)
        return {};
    RectF area;
    switch (m_kind) {
    case ITEM_TAB_LIST:
        area = Union(dialog->ElementRect(HeaderElement::CalendarTab),
                     dialog->ElementRect(HeaderElement::HoursTab));
        break;
    case ITEM_YEAR_LIST:
        for (const RectF& cell : dialog->Years().rects)
            area = area.Width <= 0 ? cell : Union(area, cell);
        break;
    case ITEM_NOTE:
        area = dialog->Layout().band;
        break;
    default:
        area = dialog->ElementRect(Element(), Year());
        break;
    }
    return ScreenRect(*dialog, ToQRect(area));
}

QAccessible::Role HeaderItemAccessible::role() const {
    switch (m_kind) {
    case ITEM_TAB_LIST:
        return QAccessible::PageTabList;
    case ITEM_TAB:
        return QAccessible::PageTab;
    case ITEM_YEAR_LIST:
        return QAccessible::List;
    case ITEM_YEAR:
        return QAccessible::ListItem;
    case ITEM_NOTE:
        return QAccessible::StatusBar;
    case ITEM_BUTTON:
        break;
    }
    return QAccessible::Button;
}

QAccessible::State HeaderItemAccessible::state() const {
    QAccessible::State state;
    const CCalendarDlg* dialog = Dialog();
    if (dialog == nullptr || !isValid()) {
        state.invalid = true;
        return state;
    }
    if (m_kind == ITEM_TAB_LIST || m_kind == ITEM_YEAR_LIST)
        return state;
    if (m_kind == ITEM_NOTE) {
        state.readOnly = true;
        state.invisible = dialog->CurrentNote().text.empty();
        return state;
    }
    // The note's action is there only while the note offers it.
    if (m_kind == ITEM_BUTTON && dialog->ElementRect(Element()).Width <= 0) {
        state.invisible = true;
        return state;
    }
    state.focusable = true;
    const auto focused = dialog->FocusedElement();
    state.focused = dialog->hasFocus() && focused == Element() &&
                    (m_kind != ITEM_YEAR || dialog->FocusedYear() == Year());
    if (m_kind == ITEM_TAB || m_kind == ITEM_YEAR) {
        state.selectable = true;
        const CCalendarDoc* doc = dialog->Document();
        state.selected =
            m_kind == ITEM_TAB ? dialog->DisplayMode() == m_index : doc != nullptr && doc->Year() == Year();
    }
    return state;
}

void HeaderItemAccessible::doAction(const QString& name) {
    CCalendarDlg* dialog = Dialog();
    if (dialog == nullptr || !isValid())
        return;
    if (name == pressAction())
        dialog->Activate(Element(), Year());
    else if (name == setFocusAction())
        dialog->FocusElement(Element(), Year());
}

QStringList HeaderItemAccessible::keyBindingsForAction(const QString& name) const {
    const QString shortcut = text(QAccessible::Accelerator);
    if (name != pressAction() || shortcut.isEmpty())
        return {};
    return {shortcut};
}

QAccessibleInterface* Factory(const QString& /*className*/, QObject* object) {
    if (auto* dialog = dynamic_cast<CCalendarDlg*>(object))
        return new WindowAccessible(dialog);
    return CalendarViewAccessible(object);
}

} // namespace

void InstallAccessibility() {
    QAccessible::installFactory(Factory);
}

void NotifyNoteChange(CCalendarDlg& dialog) {
    if (!QAccessible::isActive())
        return;
    WindowAccessible* window = WindowOf(&dialog);
    if (window == nullptr)
        return;
    QAccessibleEvent change(window->child(NOTE_CHILD), QAccessible::NameChanged);
    QAccessible::updateAccessibility(&change);
}

QAccessibleInterface* HeaderAccessible(CCalendarDlg& dialog, HeaderElement element, std::int32_t year) {
    WindowAccessible* window = WindowOf(&dialog);
    return window != nullptr ? window->Find(element, year) : nullptr;
}
