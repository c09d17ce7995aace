#pragma once

#include <string>

#include "inspect/Recording.h"
#include "model/DrawingParams.h"

namespace rastrel::inspect {

// A sentence about a drawing for whoever cannot see the canvas: the shape
// and its values, the pen when it is wider than one pixel, and how many
// canvas pixels the drawing sets, e.g. "circle, radius 50 about (0, 0): 284
// pixels", its typed values shown as messages show them. The drawing is made once more, on a surface that only counts, from
// a copy of the parameters as they were when it started, with the origin
// and the canvas size it was drawn with; nothing is warned about. A drawing
// that fails says after how many pixels it stopped, and why.
std::string DescribeDrawing(Shape shape, const DrawingParams& params, int canvasWidth,
                            int canvasHeight);

}  // namespace rastrel::inspect
