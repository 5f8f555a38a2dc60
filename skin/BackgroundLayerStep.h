#pragma once

// How a paint gets the window's background: the layer kept between paints is made only once the same look
// is painted whole a second time, so the first frame and every step of a live resize draw straight into the
// window (a fresh window-sized picture costs more to allocate than the stretch itself), while repeated whole
// paints of one look (years, modes) copy it.
enum class BackgroundStep {
    DrawStraight, // draw the background into the window; a changed look also drops the kept layer
    MakeLayer,    // draw it into a new kept layer, then copy that
    CopyLayer,    // copy the kept layer
};

[[nodiscard]] constexpr BackgroundStep NextBackgroundStep(bool sameLook, bool layerKept, bool wholeWindow) {
    if (!sameLook)
        return BackgroundStep::DrawStraight;
    if (layerKept)
        return BackgroundStep::CopyLayer;
    return wholeWindow ? BackgroundStep::MakeLayer : BackgroundStep::DrawStraight;
}
