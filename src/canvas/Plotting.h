#pragma once

#include <cstdint>

#include "canvas/GridSurface.h"
#include "canvas/RasterSurface.h"
#include "model/DrawingParams.h"

namespace rastrel {

// What every rasteriser and pen draws on: the parameters (for the origin,
// the pen and its width) and the canvas.
struct PlotTarget {
    DrawingParams& params;
    RasterSurface& surface;
};

namespace detail {
template <class Surface>
inline void PutPixelOn(Surface& surface, const DrawingParams& params, std::int16_t x, std::int16_t y) {
    const Rgb colour = surface.DrawColour();
    const float cy = ToFloat32(params.OriginY.ToNumber() - Number::Int16(y));
    const float cx = ToFloat32(params.OriginX.ToNumber() + Number::Int16(x));
    surface.SetPixel(cx, cy, colour);
}
}  // namespace detail

// Plots one Cartesian point (y upwards, about the origin) in the canvas's
// drawing colour at canvas pixel (OriginX + x, OriginY - y). The colour and
// the origin are read afresh at every call.
inline void PutPixel(const PlotTarget& t, std::int16_t x, std::int16_t y) {
    // On a grid the surface's calls are made directly, so they inline.
    if (GridSurface* grid = GridSurface::Of(t.surface)) {
        detail::PutPixelOn(*grid, t.params, x, y);
    } else {
        detail::PutPixelOn(t.surface, t.params, x, y);
    }
}

// The origin rule: the origin goes to the canvas centre, W / 2 and H / 2 in
// single precision (200.5 for a width of 401).
void SetOrigin(DrawingParams& params, const RasterSurface& surface);

// Draws the two black axes through the canvas centre, each across the whole
// canvas, so that they cross where PutPixel(0, 0) lands.
void DrawAxes(RasterSurface& surface);

}  // namespace rastrel
