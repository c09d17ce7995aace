/*
 * Puts the start-up values into a DrawingParams record, overwriting what its shape, coordinate and
 * pen fields held but not touching the origin.
 */
#include "model/DrawingParams.h"

namespace rastrel {

void InitDefaults(DrawingParams& params) {
    params.ShapeMode = choice::kCircle;
    params.LineAlgo = choice::kBresenham;
    params.PenPrimitive = choice::kRectangularPen;
    params.X0 = Number::Int16(0);
    params.Y0 = Number::Int16(0);
    params.X1 = Number::Int16(100);
    params.Y1 = 100;
    params.Thickness = 1;
    params.Radius = 50;
}

}  // namespace rastrel
