#include "raster/CircleDraw.h"

#include <array>
#include <string>

#include "pens/Pens.h"

namespace rastrel {

[[gnu::flatten]] void CircleDraw::PlotOctants(std::int16_t x, std::int16_t y) {
    const Number cx = Labelled("X0", [&] { return t_.params.X0.ToNumber(); });
    const Number cy = Labelled("Y0", [&] { return t_.params.Y0.ToNumber(); });
    // Every sum of the centre and an offset is rounded on its own.
    const auto at = [](const char* subject, Number centre, std::int16_t offset) {
        return Labelled(subject, [&] { return ToInt16(centre + Number::Int16(offset)); });
    };
    const auto negated = [](std::int16_t offset) {
        return Labelled("the negated offset", [&] { return Neg16(offset); });
    };
    std::array<std::int16_t, 16> points;  // x, y pairs in plotting order, clockwise from the top
    std::size_t n = 0;
    const auto plot = [&](std::int16_t px, std::int16_t py) {
        PutPixel(t_, px, py);
        points[n++] = px;
        points[n++] = py;
    };
    // The eight images share four x and four y coordinates. Each is computed
    // once, where the plotting order first needs it, so a coordinate that
    // fails still fails before the same image as when every image computes
    // its own two.
    try {
        const std::int16_t xPlusX = at("the circle's x", cx, x), yPlusY = at("the circle's y", cy, y);
        plot(xPlusX, yPlusY);
        const std::int16_t xPlusY = at("the circle's x", cx, y), yPlusX = at("the circle's y", cy, x);
        plot(xPlusY, yPlusX);
        const std::int16_t minusX = negated(x);
        const std::int16_t yMinusX = at("the circle's y", cy, minusX);
        plot(xPlusY, yMinusX);
        const std::int16_t minusY = negated(y);
        const std::int16_t yMinusY = at("the circle's y", cy, minusY);
        plot(xPlusX, yMinusY);
        const std::int16_t xMinusX = at("the circle's x", cx, minusX);
        plot(xMinusX, yMinusY);
        const std::int16_t xMinusY = at("the circle's x", cx, minusY);
        plot(xMinusY, yMinusX);
        plot(xMinusY, yPlusX);
        plot(xMinusX, yPlusY);
        if (t_.params.Thickness > 1)
            for (std::size_t i = 0; i < points.size(); i += 2) PlotWithPen(t_, points[i], points[i + 1]);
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
    PlotOctants(ToInt16(state_.CircleX), radius);
    if (onStep) {
        WalkStep s;
        s.start = true;
        s.after = p;
        s.py = radius;
        onStep(s);
    }
    while (Number::Int16(state_.CircleY) > state_.CircleX.ToNumber()) {
        WalkStep s;
        s.hasDecision = true;
        s.tested = p;
        const double x = ToFloat64(state_.CircleX);
        if (p < 0) {
            s.branch = "p < 0";
            p = p + 2.0 * x + 3.0;
        } else {
            s.branch = "p >= 0";
            p = p + 2.0 * (x - state_.CircleY) + 5.0;
            state_.CircleY = Sub16(state_.CircleY, 1);
        }
        state_.CircleX = state_.CircleX.ToNumber() + Number::Int16(1);
        const std::int16_t visitedX = ToInt16(state_.CircleX);
        PlotOctants(visitedX, state_.CircleY);
        if (onStep) {
            s.after = p;
            s.x = visitedX;
            s.px = visitedX;
            s.py = state_.CircleY;
            onStep(s);
        }
    }
}

void DrawCircle(CircleDraw& circles) { circles.CircleMidpoint(); }

}  // namespace rastrel
