#pragma once

#include <QImage>

// The caption-button strip: 16 x 16 frames in 5 columns (minimise, maximise, restore, close, resize grip) and
// 2 rows (grey for the normal state, black under the pointer).
QImage DrawCaptionGlyphs();
