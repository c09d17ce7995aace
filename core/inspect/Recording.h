#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "canvas/GridSurface.h"
#include "canvas/LoggingSurface.h"
#include "canvas/Rgb.h"
#include "draw/Draw.h"
#include "model/ComputationError.h"
#include "model/DrawingParams.h"
#include "raster/LineDraw.h"
#include "raster/WalkStep.h"

namespace rastrel::inspect {

// A Cartesian pixel, x to the right, y upwards, about the canvas origin.
struct Px {
    int x = 0, y = 0;
    friend bool operator==(Px, Px) = default;
    friend auto operator<=>(Px, Px) = default;
};

using Shape = rastrel::Shape;

// The layout of an algorithm's step table: the direct line algorithms
// (Simple, DDA) show the exact y, Bresenham and the circle their decision values.
enum class TableKind { DirectLine, BresenhamLine, Circle };

// The table kind of a shape drawn with the given line algorithm caption
// (the caption is ignored for the circle).
TableKind TableFor(Shape shape, const std::string& lineAlgo);

// One pixel that the drawing asked the canvas to set, in order.
using PixelWrite = rastrel::PixelWrite;

// One step of the walk: a column of a line (the start point is step 0) or a
// visited point of the circle with its eight images.
struct Step {
    WalkStep
        walk;  // as the rasteriser reported it; for a failing step only x is known (see failed)
    // The step's writes are writes[begin, end): first the rasteriser's own
    // points, writes[begin, own) (one for a line, eight for a circle), then
    // the pen's, writes[own, end).
    std::size_t begin = 0, own = 0, end = 0;
    bool failed = false;  // the drawing stopped in this step; it is the last one
};

// The shape as the parameters describe it, before any rounding: the line's
// end points as the value rules read them (fractions included), or the
// circle's centre and radius. Not known when a value is not a number.
struct ExactShape {
    Shape shape = Shape::Line;
    bool known = false;
    double x0 = 0, y0 = 0;  // line start, or circle centre
    double x1 = 0, y1 = 0;  // line end
    double radius = 0;      // circle
};

ExactShape ReadExact(Shape shape, const DrawingParams& params);

// Why a drawing stopped: the error's own text (the caller dresses it up) and kind.
struct Failure {
    std::string message;
    FailureKind kind = FailureKind::NotANumber;
};

// Everything one drawing did, step by step, with what each write replaced.
struct Recording {
    Shape shape = Shape::Line;
    TableKind table = TableKind::DirectLine;
    std::string algorithm;  // LineAlgo at the drawing (empty for a circle)
    std::string pen;        // PenPrimitive at the drawing
    std::int16_t thicknessBefore = 0;
    std::int16_t thicknessAfter = 0;  // the rectangular pen may have raised it
    Rgb colour;                       // the drawing colour every write used
    int canvasWidth = 0, canvasHeight = 0;
    float originX = 0, originY = 0;  // the canvas coordinates of the Cartesian origin
    ExactShape exact;
    std::vector<PixelWrite> writes;
    std::vector<Step> steps;
    std::optional<Failure>
        failure;  // set when the drawing stopped; the last step is the failing one

    bool Failed() const { return failure.has_value(); }
    std::span<const PixelWrite> WritesOf(std::size_t step) const;
    // The rasteriser's own points of a step (no pen pixels).
    std::span<const PixelWrite> OwnWritesOf(std::size_t step) const;
    // Every Cartesian point plotted, in order, repeats and off-canvas ones included.
    std::vector<Px> Plotted() const;
};

// Draws for real on the canvas, exactly as Draw Line / Draw Circle would
// (the same rasteriser, pens and value rules, the slope warning called
// before the first pixel when due), and records every write. A computation
// failure does not escape: it ends the recording with the failing step (what
// it plotted before the failure stays on the canvas) and sets failure.
// The origin and parameters are read from params as the drawing reads them;
// Thickness may be raised by the rectangular pen, as in a normal drawing.
// A line whose algorithm caption matches none draws nothing and has no steps.
// The path is the drawing's (see DrawPath); the recording does not depend on it.
Recording Record(Shape shape, DrawingParams& params, GridSurface& canvas,
                 LineDraw::SlopeWarning warning = {}, DrawPath path = DrawPath::Automatic);
inline Recording RecordLine(DrawingParams& params, GridSurface& canvas,
                            LineDraw::SlopeWarning warning = {}) {
    return Record(Shape::Line, params, canvas, std::move(warning));
}
inline Recording RecordCircle(DrawingParams& params, GridSurface& canvas) {
    return Record(Shape::Circle, params, canvas);
}

}  // namespace rastrel::inspect
