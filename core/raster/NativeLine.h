#pragma once

// The column walk of the three line algorithms on the native path.
//
// It may assume: the line set-up has run and the start point is plotted
// (and reported); a step observer is set only on a logging surface or with
// DrawPath::Native, and only takes note; the plot context and the pen were made for this drawing
// (see PlotContext). It runs only while the column counter starts at
// a whole number of 16-bit size held as a 16-bit or 32-bit integer or a
// double, and, for Bresenham, while 2 * (LineDy - LineDx) is a whole number.
//
// Each column does the general column's operations in the same order, in
// native integers and doubles. Before it changes anything it checks that the
// column, its row, the algorithm's next values and the pen's reach all stay
// within 16 bits and that the rounding is one it can do; a walk that rounds
// also asks once, before its first column, that the processor rounds to
// nearest (see RoundNear). At the first column where that does not hold it
// hands over: it returns the counter value of that column with the module
// state as the columns before it left it, and the general walk runs that
// column and the rest, so that every failure, its message and the values
// left behind come from the general code. A sink that takes steps gets each
// column's step, as the general walk reports it, after the column's pixels.
//
// Each walk is a function of its own (not inlined into the drawing), so that
// the compiler keeps the walk's values in registers rather than in memory.

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "model/VariantValue.h"
#include "raster/LineDraw.h"
#include "raster/NativeSink.h"

namespace rastrel::native {

// The column counter held as an int: the columns first..stop, or none when
// the counter cannot run natively. Value gives the counter's value in the
// kind the counting loop would give it.
struct Counter {
    bool native = false;
    int first = 0, stop = 0;
    NumberKind kind = NumberKind::Int16;

    Number Value(int i) const {
        if (kind == NumberKind::Double) return Number::Double(i);
        if (kind == NumberKind::Int16 && i <= INT16_MAX)
            return Number::Int16(static_cast<std::int16_t>(i));
        return Number::Int32(i);
    }
};

inline Counter CounterFor(Number from, Number end) {
    Counter c;
    c.kind = from.Kind();
    if (c.kind == NumberKind::Single || !Whole16(from, c.first)) return c;
    // i <= end for a whole i is i <= floor(end); no column beyond 32767 is native.
    const double last = end.AsDouble();
    c.stop = last >= INT16_MAX ? INT16_MAX : static_cast<int>(std::floor(std::max(last, -65536.0)));
    c.native = true;
    return c;
}

// The point of a column and its stroke, inlined into each walk.
template <class Sink>
[[gnu::always_inline]] inline void PlotColumn(const Sink& sink, int x, int row) {
    sink.Point(x, row);
    if constexpr (Sink::Thick()) sink.Stroke(x, row);
}

// LineY = RoundHalfEven(Slope * (LineX - X0) + Y0) at every column.
template <class Sink>
[[gnu::noinline]] Number SimpleColumns(const Sink sink, LineState& s, Number from, Number end,
                                       double x0, double y0) {
    const Counter c = CounterFor(from, end);
    // X0 is the whole number before the first column, so LineX - X0 is the
    // whole number x - base, exact either way.
    const int base = c.first - 1;
    if (!c.native || x0 != base || !RoundsToNearest()) return from;
    const double slope = s.Slope;
    const auto y = [&](int x) { return slope * static_cast<double>(x - base) + y0; };
    int x = c.first, lineY = s.LineY;
    if (!Sink::Thick() && x <= c.stop && InRange16(y(x)) && InRange16(y(c.stop))) {
        // y is monotonic in x, as every rounded operation is, so all rows
        // lie between the first and the last.
        const int first = RoundNear(y(x)), last = RoundNear(y(c.stop));
        if constexpr (requires { sink.Inside(); })
            if (sink.Holds(x, std::min(first, last), c.stop, std::max(first, last)))
                return SimpleColumns(sink.Inside(), s, from, end, x0, y0);
        for (; x <= c.stop; ++x) {
            const double exact = y(x);
            lineY = RoundNear(exact);
            sink.Point(x, lineY);
            Note(sink, x, lineY, [&](WalkStep& w) { w.exactY = exact; });
        }
    }
    for (; x <= c.stop; ++x) {
        const double exact = y(x);
        int row = 0;
        if (!Round16(exact, row) || !sink.Fits(x, row)) break;
        lineY = row;
        PlotColumn(sink, x, row);
        Note(sink, x, row, [&](WalkStep& w) { w.exactY = exact; });
    }
    s.LineY = static_cast<std::int16_t>(lineY);
    return c.Value(x);
}

// LineY = RoundHalfEven(Y0 + k * Slope), then k + 1.
template <class Sink>
[[gnu::noinline]] Number DDAColumns(const Sink sink, LineState& s, Number from, Number end,
                                    double y0, std::int16_t& k) {
    const Counter c = CounterFor(from, end);
    if (!c.native || !RoundsToNearest()) return from;
    const double slope = s.Slope;
    const auto y = [&](int step) { return y0 + static_cast<double>(step) * slope; };
    int x = c.first, lineY = s.LineY, step = k;
    const int lastStep = step + (c.stop - x);
    if (!Sink::Thick() && x <= c.stop && lastStep < INT16_MAX && InRange16(y(step)) &&
        InRange16(y(lastStep))) {
        // y is monotonic in k, as every rounded operation is, so all rows
        // lie between the first and the last.
        const int first = RoundNear(y(step)), last = RoundNear(y(lastStep));
        if constexpr (requires { sink.Inside(); })
            if (sink.Holds(x, std::min(first, last), c.stop, std::max(first, last)))
                return DDAColumns(sink.Inside(), s, from, end, y0, k);
        for (; x <= c.stop; ++x, ++step) {
            const double exact = y(step);
            lineY = RoundNear(exact);
            sink.Point(x, lineY);
            Note(sink, x, lineY, [&](WalkStep& w) { w.exactY = exact; });
        }
    }
    for (; x <= c.stop; ++x) {
        const double exact = y(step);
        int row = 0;
        if (step == INT16_MAX || !Round16(exact, row) || !sink.Fits(x, row)) break;
        ++step;
        lineY = row;
        PlotColumn(sink, x, row);
        Note(sink, x, row, [&](WalkStep& w) { w.exactY = exact; });
    }
    s.LineY = static_cast<std::int16_t>(lineY);
    k = static_cast<std::int16_t>(step);
    return c.Value(x);
}

// p < 0: p + 2 * LineDy; otherwise LineY + 1 and p + 2 * (LineDy - LineDx).
template <class Sink>
[[gnu::noinline]] Number BresenhamColumns(const Sink sink, LineState& s, Number from, Number end,
                                          std::int16_t& p) {
    const Number up = Number::Int16(2) * (Number::Int16(s.LineDy) - s.LineDx.ToNumber());
    const double upValue = up.AsDouble();
    const Counter c = CounterFor(from, end);
    if (!c.native || up.Kind() == NumberKind::Single || !(upValue > -1e15 && upValue < 1e15) ||
        upValue != static_cast<double>(static_cast<long long>(upValue)))
        return from;
    const long long stepUp = static_cast<long long>(upValue);
    const int twoDy = 2 * s.LineDy;  // computed before the walk, where it would have failed
    int x = c.first, lineY = s.LineY, decision = p;
    for (; x <= c.stop; ++x) {
        const bool stays = decision < 0;
        const long long value = stays ? decision + twoDy : decision + stepUp;
        const int row = stays ? lineY : lineY + 1;
        if (value < INT16_MIN || value > INT16_MAX || row > INT16_MAX || !sink.Fits(x, row)) break;
        const int tested = decision;
        decision = static_cast<int>(value);
        lineY = row;
        PlotColumn(sink, x, row);
        Note(sink, x, row, [&](WalkStep& w) {
            w.hasDecision = true;
            w.tested = tested;
            w.branch = stays ? "p < 0" : "p >= 0";
            w.after = decision;
        });
    }
    s.LineY = static_cast<std::int16_t>(lineY);
    p = static_cast<std::int16_t>(decision);
    return c.Value(x);
}

}  // namespace rastrel::native
