/*
 * Turns logged canvas points back into the Cartesian points that were plotted, one for one, so
 * repeats and points off the canvas stay in the list.
 */
#include "canvas/RecordedPixels.h"

#include <cmath>

namespace rastrel {

CartesianPixel CartesianOf(const DrawingParams& params, RecordingSurface::Point p) {
    const double ox = ToFloat64(params.OriginX), oy = ToFloat64(params.OriginY);
    // The y difference is reversed because canvas rows grow downwards: with OriginY 200.5, a point
    // at 197.5 gives y = 3.
    return {static_cast<int>(std::lround(p.x - ox)), static_cast<int>(std::lround(oy - p.y))};
}

std::vector<CartesianPixel> CartesianPixels(const DrawingParams& params,
                                            const RecordingSurface& recording) {
    std::vector<CartesianPixel> pixels;
    pixels.reserve(recording.Pixels().size());
    for (const RecordingSurface::Point p : recording.Pixels())
        pixels.push_back(CartesianOf(params, p));
    return pixels;
}

}  // namespace rastrel
