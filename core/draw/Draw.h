#pragma once

#include <variant>

#include "canvas/Plotting.h"
#include "raster/CircleDraw.h"
#include "raster/LineDraw.h"

// The one entry from the parameters to a drawing: every caller that chooses
// between the shapes (the windows, the recordings, the figures, the trace
// tool, the benchmarks and the fuzz targets) draws through it. A new shape
// adds itself to Shape, to ShapeDrawing's rasterisers and to the lists of
// choices; nothing else changes.
namespace rastrel {

enum class Shape { Line, Circle };

// The shape the mode ShapeMode holds: "Line" draws a line, anything else the circle.
Shape ShapeOf(const DrawingParams& params);

// What a drawing tells on the way, besides the pixels it plots.
struct DrawOptions {
    LineDraw::SlopeWarning warning = [] {};  // a line's slope outside [0, 1], before its first pixel
    StepObserver onStep;                      // every point of the walk
    DrawPath path = DrawPath::Automatic;      // never changes what is drawn
};

// One shape's rasteriser over a target, kept so that its working values can
// be read after the drawing, or after it stopped on a failure.
class ShapeDrawing {
public:
    ShapeDrawing(Shape shape, const PlotTarget& target, DrawOptions options = {});

    // Draws the shape from the parameters, as Draw Line and Draw Circle do;
    // throws the ComputationError that stops it, what was drawn staying.
    void Run();

    Shape Which() const { return shape_; }
    // The working values of the shape's module, as the last drawing left them.
    // (nullptr for the other shape).
    const LineState* Line() const;
    const CircleState* Circle() const;
    // Where the walk stands: the line's column counter or the circle's x offset.
    const VariantValue& WalkX() const;

private:
    Shape shape_;
    std::variant<LineDraw, CircleDraw> rasteriser_;
};

// Draws the shape on the target once.
void Draw(Shape shape, const PlotTarget& target, const DrawOptions& options = {});

}  // namespace rastrel
