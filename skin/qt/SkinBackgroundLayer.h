#pragma once

#include "SkinBackgroundKey.h"

#include <QImage>
#include <functional>

class QPainter;

// The window's background (colour and stretched picture) kept as a picture between paints of one look.
class SkinBackgroundLayer {
public:
    // Puts the background of `key` on `screen`, drawn by `draw` either straight or into the kept layer;
    // `wholeWindow` says whether the paint covers the whole window.
    void Paint(QPainter& screen, const SkinBackgroundKey& key, bool wholeWindow,
               const std::function<void(QPainter&)>& draw);
    // Forgets the kept picture (its source was replaced).
    void Drop() { m_layer = QImage(); }
    [[nodiscard]] bool Kept() const { return !m_layer.isNull(); }

private:
    QImage m_layer;
    SkinBackgroundKey m_key;
};
