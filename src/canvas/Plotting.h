#pragma once

#include <cstdint>

#include "canvas/GridSurface.h"
#include "canvas/RasterSurface.h"
#include "model/DrawingParams.h"

namespace rastrel {

// What every rasteriser and pen draws on: the parameters (for the origin,
// the pen and its width) and the canvas.
struct PlotTarget {
    PlotTarget(DrawingParams& p, RasterSurface& s)
        : params(p), surface(s), grid(dynamic_cast<GridSurface*>(&s)) {}

    DrawingParams& params;
    RasterSurface& surface;
    // The canvas when it is a grid in memory, which is written directly so
    // that plotting inlines; null for any other surface.
    GridSurface* grid;
};

namespace detail {
// origin + offset (or origin - offset) as a single-precision canvas
// coordinate, under the value rules. The origin is a single once the window
// has been activated; that case is the single-precision sum written out.
inline float CanvasCoordinate(const VariantValue& origin, std::int16_t offset, bool minus) {
    // The value's own kind is tested first: a single is never a text, so one
    // test and one load of the float are all the usual case costs.
    if (origin.Kind() == ValueKind::Single) [[likely]] {
        const float o = origin.ToNumber().SingleValue();
        return minus ? o - static_cast<float>(offset) : o + static_cast<float>(offset);
    }
    const Number o = origin.ToNumber();
    return ToFloat32(minus ? o - Number::Int16(offset) : o + Number::Int16(offset));
}
}  // namespace detail

// PutPixel on a canvas known to be a grid, which is written directly so that
// it all inlines; the drawing colour is read there as it sets the pixel.
inline void PutPixel(const DrawingParams& params, GridSurface& grid, std::int16_t x, std::int16_t y) {
    const float cy = detail::CanvasCoordinate(params.OriginY, y, true);
    const float cx = detail::CanvasCoordinate(params.OriginX, x, false);
    grid.SetPixelInDrawColour(cx, cy);
}

// Plots one Cartesian point (y upwards, about the origin) in the canvas's
// drawing colour at canvas pixel (OriginX + x, OriginY - y). The colour and
// the origin are read afresh at every call.
inline void PutPixel(const PlotTarget& t, std::int16_t x, std::int16_t y) {
    if (t.grid) {
        PutPixel(t.params, *t.grid, x, y);
    } else {
        const Rgb colour = t.surface.DrawColour();
        const float cy = detail::CanvasCoordinate(t.params.OriginY, y, true);
        const float cx = detail::CanvasCoordinate(t.params.OriginX, x, false);
        t.surface.SetPixel(cx, cy, colour);
    }
}

// The origin rule: the origin goes to the canvas centre, W / 2 and H / 2 in
// single precision (200.5 for a width of 401).
void SetOrigin(DrawingParams& params, const RasterSurface& surface);

// Draws the two black axes through the canvas centre, each across the whole
// canvas, so that they cross where PutPixel(0, 0) lands.
void DrawAxes(RasterSurface& surface);

}  // namespace rastrel
