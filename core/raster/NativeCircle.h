#pragma once

// The midpoint circle's walk on the native path.
//
// It may assume: the walk's values are set for the first point and nothing
// is plotted yet; a step observer is set only on a logging surface or with
// DrawPath::Native, and only takes note; the plot context and the pen were made for this drawing
// (see PlotContext). It runs only when both centre coordinates are whole
// numbers within the 16-bit range, so that every sum of the centre and an
// offset is exact and needs no rounding.
//
// At each visited point it range-checks the eight sums and the pen's reach
// once, then plots the eight images (on a grid that holds their square,
// without a test each) and the eight strokes in PlotOctants' order. The steps between points are
// the general steps in native integers and doubles, in the same order. At the first point whose
// check fails it hands over: it returns false with the module state and p
// holding that point, not yet plotted, and its step as far as it is known
// (the test and the branch that led to it), and the general walk plots it
// and goes on, so that every failure and its message come from the general
// code. A sink that takes steps gets each point's step after its pixels.

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "model/VariantValue.h"
#include "raster/CircleDraw.h"
#include "raster/NativeSink.h"

namespace rastrel::native {

// The eight images of (x, y) about the centre, or false when one of them, or
// its stroke, would leave the 16-bit range. All eight lie within the square
// of half-side max(|x|, |y|) about the centre, so the range is checked on
// its corners once.
template <class Sink>
bool Octants(const Sink sink, int cx, int cy, int x, int y) {
    if (y == INT16_MIN) return false;  // -y is no 16-bit offset
    const int reach = std::max(std::abs(x), std::abs(y));
    const int left = cx - reach, right = cx + reach, bottom = cy - reach, top = cy + reach;
    if (left < INT16_MIN || right > INT16_MAX || bottom < INT16_MIN || top > INT16_MAX ||
        !sink.Fits(left, bottom) || !sink.Fits(right, top))
        return false;
    const int xs[8] = {cx + x, cx + y, cx + y, cx + x, cx - x, cx - y, cx - y, cx - x};
    const int ys[8] = {cy + y, cy + x, cy - x, cy - y, cy - y, cy - x, cy + x, cy + y};
    PointsIn(sink, xs, ys, left, bottom, right, top);
    if constexpr (Sink::Thick())
        for (int i = 0; i < 8; ++i) sink.Stroke(xs[i], ys[i]);
    return true;
}

// The whole walk from the first point; true when the circle is drawn.
template <class Sink>
[[gnu::noinline]] bool CircleWalk(const Sink sink, const DrawingParams& params, CircleState& s,
                                  double& p, WalkStep& pending) {
    int cx = 0, cy = 0;
    if (!params.X0.IsNumber() || !params.Y0.IsNumber() || !Whole16(params.X0.ToNumber(), cx) ||
        !Whole16(params.Y0.ToNumber(), cy))
        return false;
    int x = 0, y = s.CircleY;
    double decision = p;
    // The state of the point about to be plotted, for the general walk.
    const auto handOver = [&] {
        s.CircleX = Number::Int16(static_cast<std::int16_t>(x));
        s.CircleY = static_cast<std::int16_t>(y);
        p = decision;
        return false;
    };
    if (!Octants(sink, cx, cy, x, y)) return handOver();
    Note(sink, x, y, [&](WalkStep& w) {
        w.start = true;
        w.after = decision;
    });
    while (y > x) {
        const double xd = x;
        const bool stays = decision < 0;
        const double tested = decision;
        const double ifStays = decision + 2.0 * xd + 3.0;
        const double ifDown = decision + 2.0 * (xd - y) + 5.0;
        decision = stays ? ifStays : ifDown;
        y -= stays ? 0 : 1;
        ++x;
        const auto step = [&](WalkStep& w) {
            w.hasDecision = true;
            w.tested = tested;
            w.branch = stays ? "p < 0" : "p >= 0";
            w.after = decision;
        };
        if (!Octants(sink, cx, cy, x, y)) {
            pending = WalkStep{};
            step(pending);
            return handOver();
        }
        Note(sink, x, y, step);
    }
    handOver();
    return true;
}

}  // namespace rastrel::native
