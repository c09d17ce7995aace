#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "inspect/Recording.h"

namespace rastrel::inspect {

// One drawing to measure: every Cartesian point it plotted, in order
// (repeats included), the rasteriser's own points among them (a line's pixel
// of each column, in order; the pen's are not), the exact shape it stands
// for, and its pen width (Thickness after the drawing; above 1 the stroke
// widths are measured).
struct MeasuredDrawing {
    std::vector<Px> plotted;
    ExactShape exact;
    int thickness = 1;
    std::vector<Px> own;
};
MeasuredDrawing FromRecording(const Recording& recording);
// The rasteriser's own points of a recording, in order.
std::vector<Px> OwnPoints(const Recording& recording);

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
//   when the exact shape is not known. The mean adds the distances in the
//   order of the points (x, then y).
// - emptyColumns, emptyRows: the columns and rows of the shape's extent with
//   no pixel. The extent runs from the rounded (half to even) smallest to the
//   rounded largest x (and y) of the exact shape: its end points for a line,
//   centre -+ radius for a circle.
// - breaks: how often 8-connectivity breaks, the number of 8-connected
//   groups of pixels minus one.
// - gaps = emptyColumns + emptyRows + breaks.
// - thinnest, thickest (thick drawings only): the width across the stroke
//   as drawn, the length of a straight cut across it that lies in plotted
//   pixels (each pixel the unit square about its integer centre), followed
//   from pixel to pixel on both sides of its middle (across a corner into
//   the diagonal pixel) up to the first pixel not plotted. A line is cut through the centre of each of its own pixels
//   that lies more than the pen's reach (Thickness / 2) from both ends of the
//   drawn stroke, square to the stroke's own direction (from its first to
//   its last own pixel), so that a stroke that leaves the exact line is
//   still measured across itself; a line with one own pixel has no width. A
//   circle is cut along its radius through the exact circle at every half
//   degree. A width of 0 means the cut's middle lies in no plotted pixel.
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

// Measures every drawing against the others (onlyHere counts against all of
// them), in time linear in the pixels plotted, in memory that follows the
// area drawn (see PixelPlanes). The points are 16-bit, as every drawing's
// are; std::out_of_range names one that is not.
std::vector<Metrics> Compare(const std::vector<MeasuredDrawing>& drawings);
// One drawing alone: onlyHere is then every distinct pixel.
Metrics Measure(const MeasuredDrawing& drawing);

// The same figures, worked out as the definitions read (sorting the points,
// a set of pixels, a search through the groups): what the fast way is held
// against.
std::vector<Metrics> CompareByRules(const std::vector<MeasuredDrawing>& drawings);
Metrics MeasureByRules(const MeasuredDrawing& drawing);

class PixelPlanes;
// The figures of drawings already in the planes (drawing i in plane i),
// each with its exact shape, pen width, own points and number of points plotted.
struct PlottedDrawing {
    ExactShape exact;
    int thickness = 1;
    std::vector<Px> own;
    std::size_t plotted = 0;
};
std::vector<Metrics> Figures(const PixelPlanes& planes, const std::vector<PlottedDrawing>& drawings);
// The figures of drawing d alone (onlyHere against the other planes).
Metrics Figures(const PixelPlanes& planes, std::size_t d, const PlottedDrawing& drawing);

}  // namespace rastrel::inspect
