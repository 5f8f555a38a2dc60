/*
 * Finds the window and the child under a point for painted accessible items, and unregisters the
 * cached ones.
 */
#include "AccessibleItem.h"

#include <QWindow>

QWindow* AccessibleItem::window() const {
    const QWidget* owner = Owner();
    return owner != nullptr ? owner->window()->windowHandle() : nullptr;
}

QAccessibleInterface* AccessibleItem::childAt(int x, int y) const {
    for (int k = 0; k < childCount(); ++k) {
        // Null children are skipped; where items overlap, the lowest index wins.
        QAccessibleInterface* item = child(k);
        if (item != nullptr && item->rect().contains(x, y))
            return item;
    }
    return nullptr;
}

// This also destroys the items, so no pointer from Get may be used afterwards.
AccessibleItemCache::~AccessibleItemCache() {
    for (const auto& [key, id] : m_ids)
        QAccessible::deleteAccessibleInterface(id);
}

QRect ScreenRect(const QWidget& widget, const QRect& local) {
    return {widget.mapToGlobal(local.topLeft()), local.size()};
}
