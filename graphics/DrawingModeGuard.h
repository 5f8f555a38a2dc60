#pragma once

#include "DrawingModes.h"
#include "Graphics.h"

// Sets one of the context's drawing modes for a scope and puts the old one back. `Get` and `Set` name the
// mode's pair of members on Graphics.
template <class Mode, Mode (Graphics::*Get)() const, void (Graphics::*Set)(Mode)>
class DrawingModeGuard {
public:
    DrawingModeGuard(Graphics& graphics, Mode mode) : m_graphics(graphics), m_saved((graphics.*Get)()) {
        (graphics.*Set)(mode);
    }
    ~DrawingModeGuard() { (m_graphics.*Set)(m_saved); }
    DrawingModeGuard(const DrawingModeGuard&) = delete;
    DrawingModeGuard& operator=(const DrawingModeGuard&) = delete;

private:
    Graphics& m_graphics;
    Mode m_saved;
};

using SmoothingModeGuard =
    DrawingModeGuard<SmoothingMode, &Graphics::GetSmoothingMode, &Graphics::SetSmoothingMode>;
using InterpolationModeGuard =
    DrawingModeGuard<InterpolationMode, &Graphics::GetInterpolationMode, &Graphics::SetInterpolationMode>;
