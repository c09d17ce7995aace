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
// PutPixel and the pens would.
struct GridSink {
    const PlotContext& c;
    DrawingParams& params;
    PenStroke pen;
    bool Thick() const { return pen.shape != PenStroke::Shape::None; }
    bool Fits(int x, int y) const { return pen.Fits(x, y); }
    void Point(int x, int y) const { c.Store(x, y); }
    void Stroke(int x, int y) const { pen.Apply(c, params, x, y); }
};

struct SurfaceSink {
    const PlotContext& c;
    DrawingParams& params;
    PenStroke pen;
    bool Thick() const { return pen.shape != PenStroke::Shape::None; }
    bool Fits(int x, int y) const { return pen.Fits(x, y); }
    void Point(int x, int y) const { c.SetPixel(x, y); }
    void Stroke(int x, int y) const { pen.ApplyInOrder(c, params, x, y); }
};

// Runs f with the sink for the drawing when it may take the native path;
// false when it takes the general path.
template <class F>
bool WithSink(const PlotTarget& t, DrawPath path, F&& f) {
    if (path == DrawPath::General) return false;
    const std::optional<PlotContext> c = MakePlotContext(t);
    if (!c) return false;
    const PenStroke pen = ResolvePen(t.params);
    if (c->grid.bits) {
        f(GridSink{*c, t.params, pen});
        return true;
    }
    if (path != DrawPath::Native) return false;
    f(SurfaceSink{*c, t.params, pen});
    return true;
}

// ToInt16(RoundHalfEven(v)) where it succeeds, on the integer part: for
// |v| below 32768.5 truncation is defined and v - trunc(v) is exact, so the
// fraction decides the rounding. false for every value that it does not
// round into the 16-bit range (NaN included), which the general rounding
// then takes.
inline bool Round16(double v, int& out) {
    if (!(v > -32768.5 && v < 32767.5)) return false;
    const int t = static_cast<int>(v);
    const double frac = v - t;
    if (frac > 0.5 || (frac == 0.5 && (t & 1))) {
        out = t + 1;
    } else if (frac < -0.5 || (frac == -0.5 && (t & 1))) {
        out = t - 1;
    } else {
        out = t;
    }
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
