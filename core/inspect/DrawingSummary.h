#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "inspect/Recording.h"
#include "model/DrawingParams.h"

namespace rastrel::inspect {

// A rectangle of canvas pixels, both ends included.
struct PixelBox {
    int left = 0, top = 0, right = 0, bottom = 0;
};

// Where a drawing with these parameters lands on a canvas of the given size:
// how many different pixels it sets there, the box around them (none when it
// sets none), whether any point fell off the canvas, and the failure that
// stopped it (what it plotted before counts). The drawing runs on a copy of
// the parameters, on a canvas that keeps no picture, and warns of nothing.
struct Footprint {
    std::size_t pixels = 0;
    std::optional<PixelBox> box;
    bool offCanvas = false;
    std::optional<std::string> failure;
};
Footprint FootprintOf(Shape shape, const DrawingParams& params, int canvasWidth, int canvasHeight);

// A sentence about a drawing for whoever cannot see the canvas: the shape
// and its values, the pen when it is wider than one pixel, and how many
// canvas pixels the drawing sets, e.g. "circle, radius 50 about (0, 0): 284
// pixels", its typed values shown as messages show them: the footprint of
// the drawing with the parameters as they were when it started, the origin
// and the canvas size it was drawn with. A drawing that fails says after how
// many pixels it stopped, and why.
std::string DescribeDrawing(Shape shape, const DrawingParams& params, int canvasWidth,
                            int canvasHeight);

}  // namespace rastrel::inspect
