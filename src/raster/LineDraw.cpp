#include "raster/LineDraw.h"

#include <limits>
#include <string>
#include <type_traits>

#include "pens/Pens.h"

namespace rastrel {

void LineDraw::LineSetup() {
    DrawingParams& p = t_.params;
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
    if ((state_.Slope < 0 || state_.Slope > 1) && warning_) warning_();

    state_.LineX = p.X0;
    state_.LineY = Labelled("Y0", [&] { return ToInt16(y0_); });
}

std::int16_t LineDraw::Plot(Number column) {
    const std::int16_t x = Labelled("x", [&] { return ToInt16(column); });
    PutPixel(t_, x, state_.LineY);
    if (t_.params.Thickness > 1) PlotWithPen(t_, x, state_.LineY);
    return x;
}

namespace {

// The counting loop of the column walk, from start to end in steps of 1, with
// the counter held natively: an integer counter while start is an integer
// (a 16-bit one that passes 32767 widens, as the value rules say), a double
// one while start is a double. The body gets each value as a Number; the
// counter's variable gets the last value when the loop ends, also when it
// ends in a failure.
template <class Body>
void CountColumns(VariantValue& counter, Number start, Number end, Body&& body) {
    const double last = end.AsDouble();
    if (start.Kind() == NumberKind::Int16 || start.Kind() == NumberKind::Int32) {
        std::int64_t i = start.Int();
        const auto asNumber = [&] {
            return i >= INT16_MIN && i <= INT16_MAX && start.Kind() == NumberKind::Int16
                       ? Number::Int16(static_cast<std::int16_t>(i))
                       : Number::Int32(static_cast<std::int32_t>(i));
        };
        // A column beyond the 16-bit range fails in the body before the
        // counter could leave the 32-bit range.
        try {
            for (; static_cast<double>(i) <= last; ++i) body(asNumber());
        } catch (...) {
            counter = asNumber();
            throw;
        }
        counter = asNumber();
    } else if (start.Kind() == NumberKind::Double) {
        double d = start.AsDouble();
        try {
            for (; d <= last; d += 1.0) body(Number::Double(d));
        } catch (...) {
            counter = Number::Double(d);
            throw;
        }
        counter = Number::Double(d);
    } else {
        CountingLoop(counter, start, end, [&] { body(counter.ToNumber()); });
    }
}

}  // namespace

// The frame the three algorithms share: set-up, the start point, then the
// column walk from X0 + 1 to X1, where each column first sets LineY and then
// plots. A failure names the column it happened in.
template <class Init, class Column>
[[gnu::flatten]] void LineDraw::Walk(Init init, Column column) {
    LineSetup();
    const std::int16_t startX = Plot(x0_);
    WalkStep first;
    init(first);
    if (onStep) {
        first.start = true;
        first.x = ToFloat64(state_.LineX);
        first.exactY = ToFloat64(y0_);
        first.px = startX;
        first.py = state_.LineY;
        onStep(first);
    }
    const Number start = x0_ + Number::Int16(1);
    const Number end = t_.params.X1.ToNumber();
    // The walk is compiled twice, with and without the observer, so that
    // without one the step records are never filled in.
    const auto walk = [&](auto observed) {
        CountColumns(state_.LineX, start, end, [&](Number lineX) {
            WalkStep s;
            column(s, lineX);
            const std::int16_t x = Plot(lineX);
            if constexpr (observed()) {
                s.x = ToFloat64(lineX);
                s.px = x;
                s.py = state_.LineY;
                onStep(s);
            }
        });
    };
    try {
        if (onStep) {
            walk(std::true_type{});
        } else {
            walk(std::false_type{});
        }
    } catch (ComputationError& e) {
        e.WithLocation("x = " + FormatNumber(state_.LineX.ToNumber()));
        throw;
    }
}

void LineDraw::LineSimple() {
    // The start point and the slope, fixed once LineSetup has run, copied
    // into locals that the loop can keep in registers.
    Number x0;
    double y0 = 0, slope = 0;
    Walk(
        [&](WalkStep&) {
            x0 = x0_;
            y0 = ToFloat64(y0_);
            slope = state_.Slope;
        },
        [&](WalkStep& s, Number lineX) {
            const double y = slope * ToFloat64(lineX - x0) + y0;
            s.exactY = y;
            state_.LineY = Labelled("y", [&] { return RoundToInt16(y); });
        });
}

void LineDraw::LineDDA() {
    std::int16_t k = 0;
    double y0 = 0, slope = 0;  // fixed once LineSetup has run, as in LineSimple
    Walk(
        [&](WalkStep&) {
            k = 1;
            y0 = ToFloat64(y0_);
            slope = state_.Slope;
        },
        [&](WalkStep& s, Number) {
            const double y = y0 + static_cast<double>(k) * slope;
            s.exactY = y;
            state_.LineY = Labelled("y", [&] { return RoundToInt16(y); });
            k = Labelled("the step counter k", [&] { return Add16(k, 1); });
        });
}

void LineDraw::LineBresenham() {
    std::int16_t p = 0;
    // 2 * LineDy and 2 * (LineDy - LineDx) are the same in every column, and
    // 2 * LineDy cannot fail there once it has been computed before the walk.
    std::int16_t twoDy = 0;
    Number stepUp;
    Walk(
        [&](WalkStep& s) {
            twoDy = Labelled("2 * dy", [&] { return Mul16(2, state_.LineDy); });
            p = Labelled("the decision value p", [&] {
                return ToInt16(Number::Int16(twoDy) - state_.LineDx.ToNumber());
            });
            stepUp = Number::Int16(2) * (Number::Int16(state_.LineDy) - state_.LineDx.ToNumber());
            s.after = p;
        },
        [&](WalkStep& s, Number) {
            s.hasDecision = true;
            s.tested = p;
            if (p < 0) {
                s.branch = "p < 0";
                p = Labelled("the decision value p", [&] { return Add16(p, twoDy); });
            } else {
                s.branch = "p >= 0";
                state_.LineY = Labelled("y", [&] { return Add16(state_.LineY, 1); });
                p = Labelled("the decision value p", [&] { return ToInt16(Number::Int16(p) + stepUp); });
            }
            s.after = p;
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
