#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "canvas/PlotContext.h"
#include "model/DrawingParams.h"

namespace rastrel {

// The pen of one drawing on the native path, resolved once from
// PenPrimitive and Thickness: what PlotWithPen adds about every point.
// Thickness changes during a drawing only where the rectangular pen makes an
// even width odd at its first point, and the square is resolved with the
// raised width; Apply stores that width back as the pen does.
struct PenStroke {
    enum class Shape { None, Run, Square };
    Shape shape = Shape::None;
    int above = 0, below = 0;  // rows above and below the point (a square: half each way)
    int left = 0, right = 0;   // columns left and right of it
    std::int16_t thickness = 0;

    // Whether every pixel of the stroke about (x, y) lies within the 16-bit range.
    bool Fits(int x, int y) const {
        return x - left >= INT16_MIN && x + right <= INT16_MAX && y - below >= INT16_MIN &&
               y + above <= INT16_MAX;
    }

    // The stroke on a grid about the canvas pixel (cx, cy): its square or
    // run clipped to the canvas once and stored straight. The point's own
    // pixel is part of it.
    void Apply(DrawingParams& params, std::uint32_t* bits, std::ptrdiff_t stride, int width,
               int height, int cx, int cy, std::uint32_t pixel) const {
        if (shape == Shape::Square) params.Thickness = thickness;
        const int x0 = std::max(cx - left, 0), x1 = std::min(cx + right, width - 1);
        const int y0 = std::max(cy - above, 0), y1 = std::min(cy + below, height - 1);
        for (int i = x0; i <= x1; ++i)
            for (int j = y0; j <= y1; ++j) bits[j * stride + i] = pixel;
    }

    // The stroke's pixels about (x, y), one put(i, j) each, in the pens' own order.
    template <class Put>
    void InOrder(DrawingParams& params, int x, int y, Put put) const {
        if (shape == Shape::Square) params.Thickness = thickness;
        Each(x, y, put);
    }
    // The same pixels, for whoever works a drawing's writes out again.
    template <class Put>
    void Each(int x, int y, Put put) const {
        if (shape == Shape::Square) {
            for (int i = x - left; i <= x + right; ++i)
                for (int j = y - below; j <= y + above; ++j) put(i, j);
        } else if (shape == Shape::Run) {
            for (int i = 0; i < above; ++i) put(x, y + i + 1);
            for (int j = 0; j < below; ++j) put(x, y - j - 1);
        }
    }
    // How many pixels Each puts.
    int Count() const {
        if (shape == Shape::Square) return (left + right + 1) * (above + below + 1);
        return shape == Shape::Run ? above + below : 0;
    }
};

PenStroke ResolvePen(const DrawingParams& params);

}  // namespace rastrel
