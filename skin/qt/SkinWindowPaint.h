#pragma once

#include "SkinBackgroundLayer.h"
#include "graphics/Graphics.h"
#include "skin/SkinPainter.h"

#include <functional>

class QPaintEvent;
class QWidget;

// Paints a skinned window's paint event straight into Qt's backing store, at the screen's pixel density:
// the background of `look` (kept in `layer` between paints of one look), then `frame` (edge lines, title,
// buttons, content), both in the coordinates of `root`, the window that holds `window`.
void PaintSkinnedWindow(QWidget& window, const QWidget& root, const QPaintEvent& event, const SkinLook& look,
                        SkinBackgroundLayer& layer, const std::function<void(Graphics&)>& frame);
