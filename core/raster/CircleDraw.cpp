/*
 * Walks one octant of a circle with a running decision value and mirrors each point eight ways.
 * CircleMidpoint lets the native walk go first; state_, p and s are shared with it by reference,
 * so if it stops early the general loop resumes at the point it left unplotted. PlotOctants does
 * the plotting for that general loop.
 */
#include "raster/CircleDraw.h"

#include <array>
#include <string>
#include <utility>

#include "pens/Pens.h"
#include "raster/NativeCircle.h"

namespace rastrel {

void CircleDraw::PlotOctants(std::int16_t x, std::int16_t y) {
    // The centre is read outside the try, so a failure here carries no point location.
    const Number cx = Labelled("X0", [&] { return t_.params.X0.ToNumber(); });
    const Number cy = Labelled("Y0", [&] { return t_.params.Y0.ToNumber(); });
    try {
        const auto neg = [](std::int16_t v) {
            return Labelled("the negated offset", [&] { return Neg16(v); });
        };
        std::array<std::pair<std::int16_t, std::int16_t>, 8> images;
        std::size_t n = 0;
        // One image: each sum of the centre and an offset is rounded on its own.
        const auto image = [&](std::int16_t dx, std::int16_t dy) {
            const std::int16_t px =
                Labelled("the circle's x", [&] { return ToInt16(cx + Number::Int16(dx)); });
            const std::int16_t py =
                Labelled("the circle's y", [&] { return ToInt16(cy + Number::Int16(dy)); });
            PutPixel(t_, px, py);
            images[n++] = {px, py};
        };
        // At x = 0 or x = y some images coincide and are simply plotted again.
        image(x, y);
        image(y, x);
        image(y, neg(x));
        image(x, neg(y));
        image(neg(x), neg(y));
        image(neg(y), neg(x));
        image(neg(y), x);
        image(neg(x), y);
        if (t_.params.Thickness > 1)
            for (const auto& [px, py] : images) PlotWithPen(t_, px, py);
    } catch (ComputationError& e) {
        e.WithLocation("the point (" + std::to_string(x) + ", " + std::to_string(y) + ")");
        throw;
    }
}

void CircleDraw::CircleMidpoint() {
    const std::int16_t radius = t_.params.Radius;
    state_.CircleX = Number::Int16(0);
    state_.CircleY = radius;
    double p = 5.0 / 4.0 - radius;
    // The step of the point plotted next, as far as it is known before.
    WalkStep s;
    s.start = true;
    bool drawn = false;
    const auto walk = [&](const auto& sink) {
        drawn = native::CircleWalk(sink, t_.params, state_, p, s);
    };
    if (native::WithSink(t_, path, onStep, walk) && drawn) return;
    // The general walk, from the first point, or from the point where the
    // native walk handed over.
    for (;;) {
        PlotOctants(ToInt16(state_.CircleX), state_.CircleY);
        if (onStep) {
            // p was already moved on at the end of the previous pass, so this is the value after
            // the step that led here.
            s.after = p;
            s.x = ToFloat64(state_.CircleX);
            s.px = ToInt16(state_.CircleX);
            s.py = state_.CircleY;
            onStep(s);
        }
        // Tested after plotting, so even a radius of 0 gets its first point.
        if (!(Number::Int16(state_.CircleY) > state_.CircleX.ToNumber())) break;
        s = WalkStep{};
        s.hasDecision = true;
        s.tested = p;
        const double x = ToFloat64(state_.CircleX);
        if (p < 0) {
            s.branch = "p < 0";
            // Radius 3 starts with p = -1.75: y stays 3 and p becomes 1.25, so the next step goes
            // down to (2, 2).
            p = p + 2.0 * x + 3.0;
        } else {
            s.branch = "p >= 0";
            // Uses both offsets as they were before the step, so p must be updated before CircleY
            // and CircleX change.
            p = p + 2.0 * (x - state_.CircleY) + 5.0;
            state_.CircleY = Sub16(state_.CircleY, 1);
        }
        state_.CircleX = state_.CircleX + VariantValue::Int16(1);
    }
}

void DrawCircle(CircleDraw& circles) { circles.CircleMidpoint(); }

}  // namespace rastrel
