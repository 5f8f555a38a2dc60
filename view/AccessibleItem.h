#pragma once

#include <QAccessible>
#include <QAccessibleInterface>
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <map>
#include <utility>

// A painted part of a widget (a tab, a year, a day, a table row) as assistive technology sees it. It has
// no QObject of its own; what it shows is read from the widget each time, so it never goes stale.
class AccessibleItem : public QAccessibleInterface {
public:
    [[nodiscard]] QObject* object() const override { return nullptr; }
    [[nodiscard]] QWindow* window() const override;
    [[nodiscard]] QAccessibleInterface* focusChild() const override { return nullptr; }
    void setText(QAccessible::Text /*t*/, const QString& /*text*/) override {}
    [[nodiscard]] QAccessibleInterface* childAt(int x, int y) const override;
    [[nodiscard]] QAccessibleInterface* child(int /*index*/) const override { return nullptr; }
    [[nodiscard]] int childCount() const override { return 0; }
    [[nodiscard]] int indexOfChild(const QAccessibleInterface* /*child*/) const override { return -1; }

protected:
    explicit AccessibleItem(QWidget* owner) : m_owner(owner) {}
    // The widget the item is painted on; null once it is gone.
    [[nodiscard]] QWidget* Owner() const { return m_owner; }

private:
    QPointer<QWidget> m_owner;
};

// The items of one widget's interface, made on first use and registered with Qt's accessibility cache so
// that each keeps one identity on the bus; unregistered when the widget's interface goes.
class AccessibleItemCache {
public:
    AccessibleItemCache() = default;
    ~AccessibleItemCache();
    AccessibleItemCache(const AccessibleItemCache&) = delete;
    AccessibleItemCache& operator=(const AccessibleItemCache&) = delete;

    // The item under (kind, index), made by `make()` (returning a new AccessibleItem) the first time.
    template <class Make>
    QAccessibleInterface* Get(int kind, int index, Make make) {
        const auto key = std::make_pair(kind, index);
        if (const auto found = m_ids.find(key); found != m_ids.end())
            return QAccessible::accessibleInterface(found->second);
        QAccessibleInterface* item = make();
        m_ids.emplace(key, QAccessible::registerAccessibleInterface(item));
        return item;
    }

private:
    std::map<std::pair<int, int>, QAccessible::Id> m_ids;
};

// A rectangle of `widget` (its own pixels) on the screen.
[[nodiscard]] QRect ScreenRect(const QWidget& widget, const QRect& local);
