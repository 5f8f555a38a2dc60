#pragma once

#include "DrawingModes.h"
#include "Graphics.h"

// Sets a smoothing mode for a scope and puts the old one back.
class SmoothingModeGuard {
public:
    SmoothingModeGuard(Graphics& graphics, SmoothingMode mode)
        : m_graphics(graphics), m_saved(graphics.GetSmoothingMode()) {
        graphics.SetSmoothingMode(mode);
    }
    ~SmoothingModeGuard() { m_graphics.SetSmoothingMode(m_saved); }
    SmoothingModeGuard(const SmoothingModeGuard&) = delete;
    SmoothingModeGuard& operator=(const SmoothingModeGuard&) = delete;

private:
    Graphics& m_graphics;
    SmoothingMode m_saved;
};
