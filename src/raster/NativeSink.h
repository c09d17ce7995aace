#pragma once

#include <cstdint>

#include "canvas/PlotContext.h"
#include "pens/PenStroke.h"

namespace rastrel {

// Which way a drawing goes. Automatic takes the native path on a grid canvas
// when no step observer is set and the values allow it, and the general path
// otherwise. General always takes the general path; Native takes the native
// path on any canvas, handing every pixel to the surface in PutPixel's order
// (so that a recording surface shows what the native path computed).
enum class DrawPath { Automatic, General, Native };

namespace native {

// Where the native path plots: a point's own pixel (Point) and, when the
// drawing is thick, the pen's stroke about it (Stroke). GridSink writes the
// grid's memory; SurfaceSink hands every pixel to the surface in the order
// PutPixel and the pens would. kThick tells at compile time whether there is
// a stroke, so that a thin walk tests no reach. A sink is passed by value:
// what it holds are copies that a pixel store cannot change, so the
// compiler keeps them in registers.
template <bool kThick>
struct GridSink {
    static constexpr bool Thick() { return kThick; }
    std::uint32_t* bits;
    std::ptrdiff_t stride;
    int width, height, originX, originY;
    std::uint32_t pixel;
    DrawingParams* params;
    PenStroke pen;

    GridSink(const PlotContext& c, DrawingParams* p, PenStroke s)
        : bits(c.grid.bits),
          stride(c.grid.stride),
          width(c.grid.width),
          height(c.grid.height),
          originX(c.originX),
          originY(c.originY),
          pixel(c.pixel),
          params(p),
          pen(s) {}
    bool Fits(int x, int y) const { return !kThick || pen.Fits(x, y); }
    // The same test as the grid's own on the single-precision coordinate
    // (OriginX + x, OriginY - y).
    void Point(int x, int y) const {
        const int cx = originX + x, cy = originY - y;
        if (static_cast<unsigned>(cx) < static_cast<unsigned>(width) &&
            static_cast<unsigned>(cy) < static_cast<unsigned>(height))
            bits[cy * stride + cx] = pixel;
    }
    void Stroke(int x, int y) const {
        pen.Apply(*params, bits, stride, width, height, originX + x, originY - y, pixel);
    }
};

template <bool kThick>
struct SurfaceSink {
    static constexpr bool Thick() { return kThick; }
    PlotContext c;
    DrawingParams* params;
    PenStroke pen;
    bool Fits(int x, int y) const { return !kThick || pen.Fits(x, y); }
    void Point(int x, int y) const { c.SetPixel(x, y); }
    void Stroke(int x, int y) const { pen.ApplyInOrder(c, *params, x, y); }
};

// Runs f with the sink for the drawing when it may take the native path;
// false when it takes the general path.
template <class F>
bool WithSink(const PlotTarget& t, DrawPath path, F&& f) {
    if (path == DrawPath::General) return false;
    const std::optional<PlotContext> c = MakePlotContext(t);
    if (!c) return false;
    const PenStroke pen = ResolvePen(t.params);
    const bool thick = pen.shape != PenStroke::Shape::None;
    if (c->grid.bits) {
        if (thick) {
            f(GridSink<true>(*c, &t.params, pen));
        } else {
            f(GridSink<false>(*c, &t.params, pen));
        }
        return true;
    }
    if (path != DrawPath::Native) return false;
    if (thick) {
        f(SurfaceSink<true>{*c, &t.params, pen});
    } else {
        f(SurfaceSink<false>{*c, &t.params, pen});
    }
    return true;
}

// ToInt16(RoundHalfEven(v)) where it succeeds; false for every value that
// it does not round into the 16-bit range (NaN included), which the general
// rounding then takes. Adding and taking away 1.5 * 2^52 leaves the nearest
// whole number, a half going to the even one, in the processor's rounding
// to nearest, which the program never changes; below 2^51 in size every
// step is exact but that rounding. (No build of the program lets the
// compiler reassociate floating-point sums.)
inline bool InRange16(double v) { return v > -32768.5 && v < 32767.5; }
inline int RoundNear(double v) {
    constexpr double kShift = 6755399441055744.0;  // 1.5 * 2^52
    return static_cast<int>((v + kShift) - kShift);
}
inline bool Round16(double v, int& out) {
    if (!InRange16(v)) return false;
    out = RoundNear(v);
    return true;
}

// A number that is a whole number within the 16-bit range, as an int.
inline bool Whole16(Number n, int& out) {
    const double d = n.AsDouble();
    if (!(d >= INT16_MIN && d <= INT16_MAX) || d != static_cast<int>(d)) return false;
    out = static_cast<int>(d);
    return true;
}

}  // namespace native
}  // namespace rastrel
