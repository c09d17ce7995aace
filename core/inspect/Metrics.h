#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "inspect/Recording.h"

namespace rastrel::inspect {

// One drawing to measure: every Cartesian point it plotted, in order
// (repeats included), the exact shape it stands for, and its pen width
// (Thickness after the drawing; above 1 the stroke widths are measured).
struct MeasuredDrawing {
    std::vector<Px> plotted;
    ExactShape exact;
    int thickness = 1;
};
MeasuredDrawing FromRecording(const Recording& recording);

// What the comparison table shows for one drawing. Definitions:
// - plotted: the number of points plotted (PutPixel calls, on the canvas or not).
// - distinct: the number of different pixels among them.
// - repeated: the number of pixels plotted more than once.
// - onlyHere: the pixels of this drawing that none of the other drawings has.
// - maxDistance, meanDistance over the distinct pixels: for a line the
//   vertical distance |y - y(x)| from the pixel's centre to the exact line
//   at the pixel's column x (a vertical line: the horizontal distance; a
//   line from a point to itself: the distance to the point); for a circle
//   the radial distance | |p - centre| - radius |. Zero without pixels or
//   when the exact shape is not known.
// - emptyColumns, emptyRows: the columns and rows of the shape's extent with
//   no pixel. The extent runs from the rounded (half to even) smallest to the
//   rounded largest x (and y) of the exact shape: its end points for a line,
//   centre -+ radius for a circle.
// - breaks: how often 8-connectivity breaks, the number of 8-connected
//   groups of pixels minus one.
// - gaps = emptyColumns + emptyRows + breaks.
// - thinnest, thickest (thick drawings only): the width across the stroke,
//   the length of the normal through a point of the exact shape that lies
//   in plotted pixels (each pixel the unit square about its integer centre),
//   measured in steps of 1/16 pixel, on both sides of the point and without
//   leaving the pixels; over the points of the exact line at every column
//   that lies more than the pen's reach (Thickness / 2) inside its ends, or
//   at every half degree of the circle.
struct Metrics {
    std::size_t plotted = 0;
    std::size_t distinct = 0;
    std::size_t repeated = 0;
    std::size_t onlyHere = 0;
    double maxDistance = 0;
    double meanDistance = 0;
    std::size_t emptyColumns = 0;
    std::size_t emptyRows = 0;
    std::size_t breaks = 0;
    std::size_t Gaps() const { return emptyColumns + emptyRows + breaks; }
    std::optional<double> thinnest, thickest;
};

// Measures every drawing against the others (onlyHere counts against all of them).
std::vector<Metrics> Compare(const std::vector<MeasuredDrawing>& drawings);
// One drawing alone: onlyHere is then every distinct pixel.
Metrics Measure(const MeasuredDrawing& drawing);

}  // namespace rastrel::inspect
