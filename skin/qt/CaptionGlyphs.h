#pragma once

#include "PNGWindow.h"
#include "graphics/ImageResources.h"

// Hands a skinned window its caption-button and grip images from one glyph strip cut into frames: row 0
// normal, row 1 hovered; columns minimise, maximise, restore, close, size grip. A glyph the strip lacks is
// passed as none.
void SetCaptionGlyphs(CPNGWindow<QDialog>& window, const FrameList& strip);
