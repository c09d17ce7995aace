/*
 * Places the origin and the axes from the same halved canvas size, so the two agree for odd sizes
 * too.
 */
#include "canvas/Plotting.h"

namespace rastrel {

void SetOrigin(DrawingParams& params, const RasterSurface& surface) {
    params.OriginX = Number::Single(static_cast<float>(surface.Width()) / 2.0f);
    params.OriginY = Number::Single(static_cast<float>(surface.Height()) / 2.0f);
}

void DrawAxes(RasterSurface& surface) {
    const float w = static_cast<float>(surface.Width());
    const float h = static_cast<float>(surface.Height());
    // The far end is w, one past the last column; the surface cuts the line at its edge.
    surface.Line(0, h / 2, w, h / 2, kBlack);
    surface.Line(w / 2, 0, w / 2, h, kBlack);
}

}  // namespace rastrel
