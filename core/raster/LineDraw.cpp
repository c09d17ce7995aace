/*
 * Draws a line one column at a time by three methods that differ in how they find the next row.
 * Each runs LineSetup, plots and reports the start point, then gives Walk a general column step
 * and a native one. Both steps work on the same state_ and the same captured counters, so the
 * general loop can carry on where the native walk stops. DrawLine selects the method by the
 * LineAlgo text.
 */
#include "raster/LineDraw.h"

#include <limits>
#include <string>

#include "pens/Pens.h"
#include "raster/NativeLine.h"

namespace rastrel {

void LineDraw::LineSetup() {
    DrawingParams& p = t_.params;
    // X1 is converted before X0, and X0 before Y0; this order settles which failure is reported
    // when several values are bad.
    const Number x1 = Labelled("X1", [&] { return p.X1.ToNumber(); });
    x0_ = Labelled("X0", [&] { return p.X0.ToNumber(); });
    state_.LineDx = x1 - x0_;
    y0_ = Labelled("Y0", [&] { return p.Y0.ToNumber(); });
    state_.LineDy = Labelled("dy = Y1 - Y0", [&] { return ToInt16(Number::Int16(p.Y1) - y0_); });

    const double dx = ToFloat64(state_.LineDx);
    const double dy = state_.LineDy;
    if (dx != 0) {
        state_.Slope = dy / dx;
    } else {  // vertical: no division
        state_.Slope = dy > 0   ? std::numeric_limits<double>::infinity()
                       : dy < 0 ? -std::numeric_limits<double>::infinity()
                                : std::numeric_limits<double>::quiet_NaN();
    }
    // NaN fails both comparisons, so a line from a point to itself raises no warning, while either
    // infinity does.
    if ((state_.Slope < 0 || state_.Slope > 1) && warning_) warning_();

    // LineX takes X0 as it stands, but LineY is brought to 16 bits; y0_ keeps the unrounded start
    // for the methods that compute exact rows.
    state_.LineX = p.X0;
    state_.LineY = Labelled("Y0", [&] { return ToInt16(y0_); });
}

std::int16_t LineDraw::Plot(Number column) {
    const std::int16_t x = Labelled("x", [&] { return ToInt16(column); });
    PutPixel(t_, x, state_.LineY);
    if (t_.params.Thickness > 1) PlotWithPen(t_, x, state_.LineY);
    return x;
}

void LineDraw::ObserveStart(std::int16_t x, double after) {
    if (!onStep) return;
    WalkStep s;
    s.start = true;
    s.x = ToFloat64(state_.LineX);
    s.exactY = ToFloat64(y0_);
    s.px = x;
    s.py = state_.LineY;
    s.after = after;
    onStep(s);
}

// The column walk the three algorithms share: LineX counts from X0 + 1 to
// X1; at each value the algorithm's column sets LineY, then the point is
// plotted. The native walk, where it may run, takes the columns it can (and
// reports their steps to a recorder) and says where the counting goes on.
// A failure names the column it happened in.
template <class Column, class Native>
void LineDraw::Walk(Column column, Native native) {
    Number from = x0_ + Number::Int16(1);
    const Number end = t_.params.X1.ToNumber();
    try {
        // If no native walk runs, from keeps its first value and the loop below takes the whole
        // line.
        native::WithSink(t_, path, onStep,
                         [&](const auto& sink) { from = native(sink, from, end); });
        CountingLoop(state_.LineX, from, end, [&] {
            const Number lineX = state_.LineX.ToNumber();
            WalkStep s;
            column(s, lineX);
            const std::int16_t x = Plot(lineX);
            if (onStep) {
                s.x = ToFloat64(lineX);
                s.px = x;
                s.py = state_.LineY;
                onStep(s);
            }
        });
    } catch (ComputationError& e) {
        e.WithLocation("x = " + FormatNumber(state_.LineX.ToNumber()));
        throw;
    }
}

void LineDraw::LineSimple() {
    LineSetup();
    // This method has no decision value, so the start point reports 0 for it.
    ObserveStart(Plot(x0_), 0);
    const double x0 = ToFloat64(x0_), y0 = ToFloat64(y0_);
    Walk(
        [&](WalkStep& s, Number lineX) {
            // Worked out afresh from X0 at each column, so rounding errors do not build up. With
            // slope 0.5 from (0, 0), column 1 gives 0.5 and row 0, column 3 gives 1.5 and row 2.
            const double y = state_.Slope * ToFloat64(lineX - x0_) + y0;
            s.exactY = y;
            state_.LineY = Labelled("y", [&] { return ToInt16(RoundHalfEven(y)); });
        },
        [&](const auto& sink, Number from, Number end) {
            return native::SimpleColumns(sink, state_, from, end, x0, y0);
        });
}

void LineDraw::LineDDA() {
    LineSetup();
    ObserveStart(Plot(x0_), 0);
    const double y0 = ToFloat64(y0_);
    // Starts at 1 to match column X0 + 1; the native walk advances the same variable, so it fits
    // the column where the general loop takes over.
    std::int16_t k = 1;
    Walk(
        [&](WalkStep& s, Number) {
            const double y = y0 + static_cast<double>(k) * state_.Slope;
            s.exactY = y;
            state_.LineY = Labelled("y", [&] { return ToInt16(RoundHalfEven(y)); });
            // Advanced before the column is plotted, so at k = 32767 the addition fails and that
            // column gets no pixel.
            k = Labelled("the step counter k", [&] { return Add16(k, 1); });
        },
        [&](const auto& sink, Number from, Number end) {
            return native::DDAColumns(sink, state_, from, end, y0, k);
        });
}

void LineDraw::LineBresenham() {
    LineSetup();
    const std::int16_t startX = Plot(x0_);
    // A dy of 16384 or more fails here, after the start point is already plotted. BresenhamColumns
    // relies on this check when it doubles dy itself.
    const std::int16_t twoDy = Labelled("2 * dy", [&] { return Mul16(2, state_.LineDy); });
    std::int16_t p = Labelled("the decision value p", [&] {
        return ToInt16(Number::Int16(twoDy) - state_.LineDx.ToNumber());
    });
    ObserveStart(startX, p);
    Walk(
        [&](WalkStep& s, Number) {
            // From (0, 0) to (5, 2), p starts at 4 - 5 = -1. Column 1 stays on row 0 and p becomes
            // 3; column 2 moves to row 1 and p becomes 3 + 2 * (2 - 5) = -3.
            s.hasDecision = true;
            s.tested = p;
            if (p < 0) {
                s.branch = "p < 0";
                p = Labelled("the decision value p",
                             [&] { return Add16(p, Mul16(2, state_.LineDy)); });
            } else {
                s.branch = "p >= 0";
                // Raised before p is computed, so a failure in p leaves LineY on the new row.
                state_.LineY = Labelled("y", [&] { return Add16(state_.LineY, 1); });
                p = Labelled("the decision value p", [&] {
                    // LineDx may hold a fraction, so the sum stays a Number and is converted to 16
                    // bits once, at the end.
                    const Number dy = Number::Int16(state_.LineDy);
                    return ToInt16(Number::Int16(p) +
                                   Number::Int16(2) * (dy - state_.LineDx.ToNumber()));
                });
            }
            s.after = p;
        },
        [&](const auto& sink, Number from, Number end) {
            return native::BresenhamColumns(sink, state_, from, end, p);
        });
}

void DrawLine(LineDraw& lines) {
    const std::string& algo = lines.Target().params.LineAlgo;
    if (algo == choice::kSimple) {
        lines.LineSimple();
    } else if (algo == choice::kDDA) {
        lines.LineDDA();
    } else if (algo == choice::kBresenham) {
        lines.LineBresenham();
    }
}

}  // namespace rastrel
