#pragma once

#include <optional>

#include "model/DrawingParams.h"

namespace rastrel::ui {

// The shape a drawing stands for, before any rounding: the segment from
// (X0, Y0) to (X1, Y1) or the circle of Radius about (X0, Y0), in Cartesian
// units in which a pixel's centre is its integer point.
struct ExactShape {
    enum class Kind { Segment, Circle };
    Kind kind = Kind::Segment;
    double x0 = 0, y0 = 0;  // start point, or centre
    double x1 = 0, y1 = 0;  // end point of a segment
    double radius = 0;      // of a circle
};

// The segment or circle of the parameters, with the values read as numbers
// by the value rules, fractions included; nothing when one of them is no
// number.
std::optional<ExactShape> ExactSegmentOf(const DrawingParams& params);
std::optional<ExactShape> ExactCircleOf(const DrawingParams& params);

}  // namespace rastrel::ui
