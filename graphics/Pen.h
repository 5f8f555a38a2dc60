#pragma once

#include "Argb.h"

// A solid pen, centred on the line; its width is in world units.
struct Pen {
    ARGB color = 0xFF000000;
    float width = 1;
    friend bool operator==(const Pen&, const Pen&) = default;
};
