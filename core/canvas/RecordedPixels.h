#pragma once

#include <vector>

#include "canvas/RecordingSurface.h"
#include "model/DrawingParams.h"

namespace rastrel {

// A Cartesian pixel, x to the right, y upwards, about the origin.
struct CartesianPixel {
    int x = 0, y = 0;
    friend bool operator==(CartesianPixel, CartesianPixel) = default;
    friend auto operator<=>(CartesianPixel, CartesianPixel) = default;
};

// The Cartesian point that PutPixel was given for a recorded canvas point:
// the inverse of its mapping (OriginX + x, OriginY - y), which is exact, so
// the differences are whole numbers.
CartesianPixel CartesianOf(const DrawingParams& params, RecordingSurface::Point p);

// Every pixel the surface recorded, as Cartesian points in plotting order.
std::vector<CartesianPixel> CartesianPixels(const DrawingParams& params,
                                            const RecordingSurface& recording);

}  // namespace rastrel
