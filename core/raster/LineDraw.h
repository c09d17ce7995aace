#pragma once

#include <cstdint>
#include <functional>

#include "canvas/Plotting.h"
#include "model/VariantValue.h"
#include "raster/NativeSink.h"
#include "raster/WalkStep.h"

namespace rastrel {

// The two lines of the warning for a slope outside [0, 1].
inline constexpr const char* kSlopeWarningFirst = "Value of m < 0 or > 1";
inline constexpr const char* kSlopeWarningSecond = "May Not Work Properly!!!";

// The working values of the line module, set afresh by every line and left
// holding the last line's values.
struct LineState {
    VariantValue LineDx;       // X1 - X0, never rounded
    std::int16_t LineDy = 0;   // ToInt16(Y1 - Y0)
    double Slope = 0;          // LineDy / LineDx
    VariantValue LineX;        // X0, then the column counter of the walk
    std::int16_t LineY = 0;    // the row plotted next
};

// The line rasterisers. They are built for the first octant (to the right,
// slope 0 to 1); any other slope is warned about and drawn all the same:
// one pixel in each column from X0 to X1. The warning is a call-out, shown
// (and waited for) by whoever owns the windows, before the first pixel.
class LineDraw {
public:
    using SlopeWarning = std::function<void()>;

    LineDraw(PlotTarget target, SlopeWarning warning)
        : t_(target), warning_(std::move(warning)) {}

    // Differences, slope (and the warning when it is outside [0, 1]) and the
    // start point. A vertical line counts as slope +inf or -inf by the sign
    // of dy; a line from a point to itself has no slope and no warning.
    void LineSetup();
    void LineSimple();
    void LineDDA();
    void LineBresenham();

    const LineState& State() const { return state_; }
    const PlotTarget& Target() const { return t_; }
    // Called for every point of the walk, the start point included. A
    // drawing with an observer takes the general path, unless
    // it draws on a logging surface (see LoggingSurface).
    StepObserver onStep;
    // Which path the line takes; the choice never changes what it draws.
    DrawPath path = DrawPath::Automatic;

private:
    // Plots the column's point with LineY, and its pen when thick.
    std::int16_t Plot(Number column);
    void ObserveStart(std::int16_t x, double after);
    template <class Column, class Native>
    void Walk(Column column, Native native);

    PlotTarget t_;
    SlopeWarning warning_;
    LineState state_;
    Number x0_, y0_;  // the start point as numbers, read in LineSetup
};

// Runs the rasteriser whose caption LineAlgo holds; any other text draws nothing.
void DrawLine(LineDraw& lines);

}  // namespace rastrel
