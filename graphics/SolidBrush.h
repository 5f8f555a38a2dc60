/*
 * A plain fill colour, opaque black by default, compared by value.
 */
#pragma once

#include "Argb.h"

struct SolidBrush {
    ARGB color = 0xFF000000;
    friend bool operator==(const SolidBrush&, const SolidBrush&) = default;
};
