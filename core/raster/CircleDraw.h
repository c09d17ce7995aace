#pragma once

#include <cstdint>

#include "canvas/Plotting.h"
#include "model/VariantValue.h"
#include "raster/NativeSink.h"
#include "raster/WalkStep.h"

namespace rastrel {

// The working values of the circle module, left holding the last visited point.
struct CircleState {
    VariantValue CircleX;     // x offset from the centre, a 16-bit integer
    std::int16_t CircleY = 0;  // y offset from the centre
};

// The midpoint circle of radius Radius about (X0, Y0): it walks the octant
// from the top point (0, Radius) to the diagonal and mirrors every visited
// point into all eight octants.
class CircleDraw {
public:
    explicit CircleDraw(PlotTarget target) : t_(target) {}

    void CircleMidpoint();
    // Plots the eight images of the offset (x, y), then, with Thickness > 1,
    // hands the same eight points to the pen.
    void PlotOctants(std::int16_t x, std::int16_t y);

    const CircleState& State() const { return state_; }
    // Called for every visited point, the first one included. A drawing
    // with an observer takes the general path, unless
    // it draws on a logging surface (see LoggingSurface).
    StepObserver onStep;
    // Which path the circle takes; the choice never changes what it draws.
    DrawPath path = DrawPath::Automatic;

private:
    PlotTarget t_;
    CircleState state_;
};

// Draws the circle; nothing else.
void DrawCircle(CircleDraw& circles);

}  // namespace rastrel
