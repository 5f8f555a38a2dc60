#include "WindowAccessible.h"

#include "HeaderHost.h"
#include "graphics/qt/QtGeometry.h"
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

// The smallest rectangle holding both; an empty one adds nothing.
IntRect Union(const IntRect& a, const IntRect& b) {
    if (a.Width() <= 0 || a.Height() <= 0)
        return b;
    if (b.Width() <= 0 || b.Height() <= 0)
        return a;
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

HeaderHost* HostOf(QWidget* window) {
    return dynamic_cast<HeaderHost*>(window);
}

// The selector's years from left to right (the selector keeps them right to left).
std::vector<std::int32_t> YearsLeftToRight(const HeaderController& header) {
    std::vector<std::int32_t> years = header.Years().years;
    std::reverse(years.begin(), years.end());
    return years;
}

class HeaderItemAccessible final : public AccessibleItem, public QAccessibleActionInterface {
public:
    HeaderItemAccessible(QWidget* window, ItemKind kind, int index)
        : AccessibleItem(window), m_kind(kind), m_index(index) {}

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
    // The window's header; null once the window is gone.
    [[nodiscard]] HeaderHost* Host() const { return HostOf(Owner()); }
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
    explicit WindowAccessible(QWidget* window) : QAccessibleWidget(window, QAccessible::Window) {}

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
        const HeaderController& header = Host().Header();
        if (!widget()->hasFocus() || !header.Focus())
            return QAccessibleWidget::focusChild();
        return Find(*header.Focus(), header.FocusYear());
    }

    // The item of an element (the year's cell for the selector).
    [[nodiscard]] QAccessibleInterface* Find(HeaderElement element, std::int32_t year) const {
        switch (element) {
        case HeaderElement::CalendarTab:
            return Item(ITEM_TAB, 0);
        case HeaderElement::HoursTab:
            return Item(ITEM_TAB, 1);
        case HeaderElement::Years: {
            const std::vector<std::int32_t> years = YearsLeftToRight(Host().Header());
            const auto found = std::find(years.begin(), years.end(), year);
            return found == years.end() ? nullptr : Item(ITEM_YEAR, static_cast<int>(found - years.begin()));
        }
        default: {
            // The region and week drop-downs are widgets with interfaces of their own.
            const auto* found = std::find(BUTTONS.begin(), BUTTONS.end(), element);
            if (found == BUTTONS.end())
                return nullptr;
            return Item(ITEM_BUTTON, static_cast<int>(found - BUTTONS.begin()));
        }
        }
    }

    [[nodiscard]] QAccessibleInterface* Item(ItemKind kind, int index) const {
        return m_items.Get(kind, index,
                           [this, kind, index] { return new HeaderItemAccessible(widget(), kind, index); });
    }

private:
    [[nodiscard]] const HeaderHost& Host() const { return *HostOf(widget()); }

    mutable AccessibleItemCache m_items;
};

WindowAccessible* WindowOf(QWidget* window) {
    return dynamic_cast<WindowAccessible*>(QAccessible::queryAccessibleInterface(window));
}

bool HeaderItemAccessible::isValid() const {
    const HeaderHost* host = Host();
    if (host == nullptr)
        return false;
    if (m_kind == ITEM_YEAR)
        return m_index < static_cast<int>(host->Header().Years().years.size());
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
    return YearsLeftToRight(Host()->Header())[static_cast<std::size_t>(m_index)];
}

QAccessibleInterface* HeaderItemAccessible::parent() const {
    WindowAccessible* window = WindowOf(Owner());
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
    if (m_kind == ITEM_YEAR_LIST && Host() != nullptr)
        return static_cast<int>(Host()->Header().Years().years.size());
    return 0;
}

QAccessibleInterface* HeaderItemAccessible::child(int index) const {
    WindowAccessible* window = WindowOf(Owner());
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
    const HeaderHost* host = Host();
    if (host == nullptr)
        return {};
    const HeaderElement element = Element();
    switch (t) {
    case QAccessible::Name:
        if (m_kind == ITEM_YEAR)
            return QString::number(Year());
        if (m_kind == ITEM_TAB_LIST)
            return QStringLiteral("Режим");
        if (m_kind == ITEM_NOTE)
            return QString::fromStdU16String(host->NoteText());
        return QString::fromStdU16String(std::u16string(HeaderElementName(element, host->ShowsRestore())));
    case QAccessible::Accelerator:
        if (m_kind == ITEM_TAB_LIST || m_kind == ITEM_YEAR_LIST || m_kind == ITEM_NOTE)
            return {};
        return QString::fromStdU16String(std::u16string(HeaderElementShortcut(element)));
    default:
        return {};
    }
}

QRect HeaderItemAccessible::rect() const {
    const HeaderHost* host = Host();
    if (host == nullptr)
        return {};
    const HeaderController& header = host->Header();
    IntRect area;
    switch (m_kind) {
    case ITEM_TAB_LIST:
        area = Union(header.ElementRect(HeaderElement::CalendarTab),
                     header.ElementRect(HeaderElement::HoursTab));
        break;
    case ITEM_YEAR_LIST:
        for (const std::int32_t year : header.Years().years)
            area = Union(area, header.ElementRect(HeaderElement::Years, year));
        break;
    case ITEM_NOTE:
        area = PixelRect(header.Layout().band);
        break;
    default:
        area = header.ElementRect(Element(), Year());
        break;
    }
    return ScreenRect(*Owner(), ToQRect(area));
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
    const HeaderHost* host = Host();
    if (host == nullptr || !isValid()) {
        state.invalid = true;
        return state;
    }
    const HeaderController& header = host->Header();
    if (m_kind == ITEM_TAB_LIST || m_kind == ITEM_YEAR_LIST)
        return state;
    if (m_kind == ITEM_NOTE) {
        state.readOnly = true;
        state.invisible = host->NoteText().empty();
        return state;
    }
    // The note's action is there only while the note offers it.
    if (m_kind == ITEM_BUTTON && header.ElementRect(Element()).Width() <= 0) {
        state.invisible = true;
        return state;
    }
    state.focusable = true;
    state.focused = Owner()->hasFocus() && header.Focus() == Element() &&
                    (m_kind != ITEM_YEAR || header.FocusYear() == Year());
    if (m_kind == ITEM_TAB || m_kind == ITEM_YEAR) {
        state.selectable = true;
        state.selected = m_kind == ITEM_TAB ? header.Mode() == m_index : header.DocumentYear() == Year();
    }
    return state;
}

void HeaderItemAccessible::doAction(const QString& name) {
    HeaderHost* host = Host();
    if (host == nullptr || !isValid())
        return;
    if (name == pressAction())
        host->Activate(Element(), Year());
    else if (name == setFocusAction())
        host->FocusElement(Element(), Year());
}

QStringList HeaderItemAccessible::keyBindingsForAction(const QString& name) const {
    const QString shortcut = text(QAccessible::Accelerator);
    if (name != pressAction() || shortcut.isEmpty())
        return {};
    return {shortcut};
}

QAccessibleInterface* Factory(const QString& /*className*/, QObject* object) {
    auto* window = qobject_cast<QWidget*>(object);
    if (window != nullptr && HostOf(window) != nullptr)
        return new WindowAccessible(window);
    return CalendarViewAccessible(object);
}

} // namespace

void InstallAccessibility() {
    QAccessible::installFactory(Factory);
}

void NotifyNoteChange(QWidget& headerWindow) {
    if (!QAccessible::isActive())
        return;
    WindowAccessible* window = WindowOf(&headerWindow);
    if (window == nullptr)
        return;
    QAccessibleEvent change(window->child(NOTE_CHILD), QAccessible::NameChanged);
    QAccessible::updateAccessibility(&change);
}

QAccessibleInterface* HeaderAccessible(QWidget& headerWindow, HeaderElement element, std::int32_t year) {
    WindowAccessible* window = WindowOf(&headerWindow);
    return window != nullptr ? window->Find(element, year) : nullptr;
}
