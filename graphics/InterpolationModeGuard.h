#pragma once

#include "DrawingModes.h"
#include "Graphics.h"

// Sets an interpolation mode for a scope and puts the old one back.
class InterpolationModeGuard {
public:
    InterpolationModeGuard(Graphics& graphics, InterpolationMode mode)
        : m_graphics(graphics), m_saved(graphics.GetInterpolationMode()) {
        graphics.SetInterpolationMode(mode);
    }
    ~InterpolationModeGuard() { m_graphics.SetInterpolationMode(m_saved); }
    InterpolationModeGuard(const InterpolationModeGuard&) = delete;
    InterpolationModeGuard& operator=(const InterpolationModeGuard&) = delete;

private:
    Graphics& m_graphics;
    InterpolationMode m_saved;
};
