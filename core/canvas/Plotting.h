#pragma once

#include <cstdint>

#include "canvas/RasterSurface.h"
#include "model/DrawingParams.h"

namespace rastrel {

// What every rasteriser and pen draws on: the parameters (for the origin,
// the pen and its width) and the canvas.
struct PlotTarget {
    PlotTarget(DrawingParams& p, RasterSurface& s) : params(p), surface(s) {}

    DrawingParams& params;
    RasterSurface& surface;
};

// Plots one Cartesian point (y upwards, about the origin) in the canvas's
// drawing colour at canvas pixel (OriginX + x, OriginY - y), both sums under
// the value rules and taken in single precision. The colour and the origin
// are read afresh at every call.
inline void PutPixel(const PlotTarget& t, std::int16_t x, std::int16_t y) {
    const Rgb colour = t.surface.DrawColour();
    const float cy = ToFloat32(t.params.OriginY.ToNumber() - Number::Int16(y));
    const float cx = ToFloat32(t.params.OriginX.ToNumber() + Number::Int16(x));
    t.surface.SetPixel(cx, cy, colour);
}

// The origin rule: the origin goes to the canvas centre, W / 2 and H / 2 in
// single precision (200.5 for a width of 401).
void SetOrigin(DrawingParams& params, const RasterSurface& surface);

// Draws the two black axes through the canvas centre, each across the whole
// canvas, so that they cross where PutPixel(0, 0) lands.
void DrawAxes(RasterSurface& surface);

}  // namespace rastrel
