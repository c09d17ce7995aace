#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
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
#include "model/Number.h"
#include "pens/PenStroke.h"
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
// visited point of the circle with its eight images, with the numbers of its
// writes (see LoggedStep). 64 bytes: a recording keeps a step, never a write.
using Step = rastrel::LoggedStep;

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

// Everything one drawing did, step by step. The writes are not kept: a
// step's writes are worked out again from its point (a line's pixel, the
// circle's offsets about the centre) and the pen, in the order the drawing
// made them; only a failing step, which may stop half way, keeps its own.
// What a write replaced comes from the colours the drawing changed.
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
    std::vector<Step> steps;
    std::optional<Failure>
        failure;  // set when the drawing stopped; the last step is the failing one

    // What the writes are worked out from.
    PenStroke stroke;                        // the pen about every point
    Number centreX, centreY;                 // the circle's centre as the drawing read it
    int originPixelX = 0, originPixelY = 0;  // the canvas pixel of the Cartesian origin
    std::vector<PixelWrite> failedWrites;    // the failing step's writes, as they came
    // The canvas pixels the drawing changed, each once, with the colour before.
    std::vector<ReplacedPixel> replaced;

    bool Failed() const { return failure.has_value(); }
    // The number of writes of the whole drawing.
    std::size_t WriteCount() const { return steps.empty() ? 0 : steps.back().end; }
    // Calls put(x, y) for each Cartesian point that step k wrote, in order.
    template <class Put>
    void ForEachPoint(std::size_t k, Put put) const;
    // The same points as vertical runs, put(x, bottom, top) for the points
    // (x, bottom)..(x, top): for whoever needs the points but not their order.
    template <class Put>
    void ForEachRun(std::size_t k, Put put) const;
    // Whether a write of step k may lie on the canvas (false: none does).
    bool MayReachCanvas(std::size_t k) const;
    // A step's writes, each with the colour it replaced.
    std::vector<PixelWrite> WritesOf(std::size_t step) const;
    // The rasteriser's own points of a step (no pen pixels).
    std::vector<PixelWrite> OwnWritesOf(std::size_t step) const;
    // The same points alone: what the writes replaced is not asked, so no
    // index of the canvas is built.
    std::vector<Px> OwnPointsOf(std::size_t step) const;
    // Every write, in order, with the colour it replaced.
    std::vector<PixelWrite> Writes() const;
    // Every Cartesian point plotted, in order, repeats and off-canvas ones included.
    std::vector<Px> Plotted() const;

    // Per canvas pixel, the first write of it and its colour before the
    // drawing; built at the first question about what a write replaced.
    struct Replaced;
    std::shared_ptr<Replaced> replacedIndex;

  private:
    template <class Put>
    void Images(const Step& s, Put put) const;
    Rgb BeforeOf(std::size_t write, int canvasX, int canvasY) const;
};

template <class Put>
void Recording::Images(const Step& s, Put put) const {
    // Each sum of the centre and an offset is rounded on its own, as the drawing does.
    const auto at = [&](int dx, int dy) {
        put(ToInt16(centreX + Number::Int16(static_cast<std::int16_t>(dx))),
            ToInt16(centreY + Number::Int16(static_cast<std::int16_t>(dy))));
    };
    const int x = s.walk.px, y = s.walk.py;
    at(x, y);
    at(y, x);
    at(y, -x);
    at(x, -y);
    at(-x, -y);
    at(-y, -x);
    at(-y, x);
    at(-x, y);
}

template <class Put>
void Recording::ForEachRun(std::size_t k, Put put) const {
    const Step& s = steps[k];
    if (s.failed) {
        for (const PixelWrite& w : failedWrites) put(w.x, w.y, w.y);
        return;
    }
    const auto stroke = [&](int x, int y) {
        if (this->stroke.shape == PenStroke::Shape::Square) {
            for (int i = x - this->stroke.left; i <= x + this->stroke.right; ++i)
                put(i, y - this->stroke.below, y + this->stroke.above);
        } else if (this->stroke.shape == PenStroke::Shape::Run) {
            if (this->stroke.above > 0) put(x, y + 1, y + this->stroke.above);
            if (this->stroke.below > 0) put(x, y - this->stroke.below, y - 1);
        }
    };
    if (shape == Shape::Line) {
        put(s.walk.px, s.walk.py, s.walk.py);
        stroke(s.walk.px, s.walk.py);
        return;
    }
    Images(s, [&](int x, int y) { put(x, y, y); });
    if (this->stroke.shape != PenStroke::Shape::None) Images(s, stroke);
}

template <class Put>
void Recording::ForEachPoint(std::size_t k, Put put) const {
    const Step& s = steps[k];
    if (s.failed) {
        for (const PixelWrite& w : failedWrites) put(w.x, w.y);
        return;
    }
    if (shape == Shape::Line) {
        put(s.walk.px, s.walk.py);
        stroke.Each(s.walk.px, s.walk.py, put);
        return;
    }
    Images(s, put);
    if (stroke.shape != PenStroke::Shape::None)
        Images(s, [&](int x, int y) { stroke.Each(x, y, put); });
}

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
