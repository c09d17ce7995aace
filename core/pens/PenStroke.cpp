/*
 * Turns the pen name and width into fixed reaches about a point; a width of 1 or less, or any
 * other pen name, leaves the stroke empty.
 */
#include "pens/PenStroke.h"

namespace rastrel {

PenStroke ResolvePen(const DrawingParams& params) {
    PenStroke pen;
    const std::int16_t width = params.Thickness;
    if (width <= 1) return pen;
    if (params.PenPrimitive == choice::kPixelReplication) {
        pen.shape = PenStroke::Shape::Run;
        // Width 4: 1.5 rounds to 2 rows above, leaving 1 below.
        pen.above = static_cast<int>(RoundHalfEven((width - 1) / 2.0));
        pen.below = width - 1 - pen.above;
    } else if (params.PenPrimitive == choice::kRectangularPen) {
        pen.shape = PenStroke::Shape::Square;
        pen.thickness = static_cast<std::int16_t>(width % 2 == 0 ? width + 1 : width);
        pen.above = pen.below = pen.left = pen.right = (pen.thickness - 1) / 2;
    }
    return pen;
}

}  // namespace rastrel
