#pragma once

#include <cstdint>
#include <optional>

#include "canvas/GridSurface.h"
#include "canvas/Plotting.h"

namespace rastrel {

// What a drawing on the native path reads once, when it starts, instead of
// at every PutPixel: the canvas (as memory when it is a grid), the origin and
// the drawing colour.
//
// Reading the colour and the origin once gives the same pixels as reading
// them at every call because nothing can change them while a drawing runs:
// a drawing runs to its end inside the one event that started it, the slope
// warning (the only wait) comes before the context is made, and the only
// value written during a drawing is Thickness, by the rectangular pen. Code
// that may run in between (a step observer) keeps to the general path, but
// for the observer of a drawing on a logging surface, which only takes note.
struct PlotContext {
    RasterSurface& surface;
    GridSurface::Memory grid;  // bits is null when the canvas is no grid
    // The origin as the canvas column and row of Cartesian (0, 0), the floor
    // of OriginX and OriginY, and as the single-precision value itself.
    int originX, originY;
    float originXf, originYf;
    Rgb colour;
    std::uint32_t pixel;  // the colour as the grid stores it

    // The same point handed to the surface as PutPixel would hand it.
    void SetPixel(int x, int y) const {
        surface.SetPixel(originXf + static_cast<float>(x), originYf - static_cast<float>(y),
                         colour);
    }
};

// The context for a drawing on the target, or nothing when the origin is of
// a kind where integers would not give the value rules' test: it must be a
// number that is whole or ends in one half and is at most 2^22 in size, so
// that every sum with a 16-bit offset is exact in single precision and its
// pixel is the integer origin plus the offset.
std::optional<PlotContext> MakePlotContext(const PlotTarget& t);

}  // namespace rastrel
