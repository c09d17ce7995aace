/*
 * Draws lines, clears and moves the picture straight in 32-bit pixel memory. Line turns its float
 * ends into pixels through PixelOf, then fills a clipped run or walks pixel by pixel through Put.
 * MoveTo and Clear go row by row, since the stride may exceed the width.
 */
#include "canvas/GridSurface.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace rastrel {

// Both limits are tested before the cast, because converting an out-of-range float to int is
// undefined. Floor takes -0.5 to -1, where truncation would give 0.
int PixelOf(float v) noexcept {
    constexpr float kFar = 1073741824.0f;  // 2^30
    if (!(v > -kFar)) return -(1 << 30);   // NaN counts as far off too
    if (!(v < kFar)) return 1 << 30;
    return static_cast<int>(std::floor(v));
}

void GridSurface::Line(float x1, float y1, float x2, float y2, Rgb colour) {
    const std::uint32_t pixel = colour.Pixel();
    int ax = PixelOf(x1), ay = PixelOf(y1);
    const int bx = PixelOf(x2), by = PixelOf(y2);
    if (ay == by) {  // horizontal: cut to the canvas first
        if (ay < 0 || ay >= height_) return;
        // Both ends are drawn; a run wholly off one side leaves from > to and stores nothing.
        const int from = std::max(std::min(ax, bx), 0), to = std::min(std::max(ax, bx), width_ - 1);
        for (int x = from; x <= to; ++x) bits_[ay * stride_ + x] = pixel;
        return;
    }
    if (ax == bx) {  // vertical
        if (ax < 0 || ax >= width_) return;
        const int from = std::max(std::min(ay, by), 0), to = std::min(std::max(ay, by), height_ - 1);
        for (int y = from; y <= to; ++y) bits_[y * stride_ + ax] = pixel;
        return;
    }
    // Any other direction: the integer line over all octants, pixel by pixel.
    const long long dx = std::llabs(static_cast<long long>(bx) - ax);
    // dy is kept negative so err balances both axes: (0,0) to (3,1) starts at err 2 and visits
    // (0,0), (1,0), (2,1), (3,1).
    const long long dy = -std::llabs(static_cast<long long>(by) - ay);
    const int sx = ax < bx ? 1 : -1, sy = ay < by ? 1 : -1;
    long long err = dx + dy;
    for (;;) {
        Put(ax, ay, pixel);
        if (ax == bx && ay == by) break;
        const long long e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            ax += sx;
        }
        if (e2 <= dx) {
            err += dx;
            ay += sy;
        }
    }
}

void GridSurface::MoveTo(std::uint32_t* bits, int width, int height, std::ptrdiff_t stride) {
    const std::uint32_t back = back_.Pixel();
    const int keepW = std::min(width, width_), keepH = std::min(height, height_);
    for (int y = 0; y < height; ++y) {
        std::uint32_t* row = bits + y * stride;
        const int kept = y < keepH ? keepW : 0;
        if (kept > 0) std::copy_n(bits_ + y * stride_, kept, row);
        std::fill(row + kept, row + width, back);
    }
    // Replaced only after copying, which needs the old pointer and stride.
    bits_ = bits;
    width_ = width;
    height_ = height;
    stride_ = stride;
}

void GridSurface::Clear() {
    const std::uint32_t pixel = back_.Pixel();
    for (int y = 0; y < height_; ++y) std::fill_n(bits_ + y * stride_, width_, pixel);
}

void GridSurface::SetBackColour(Rgb colour) {
    back_ = colour;
    // Erases the picture, using the colour just set.
    Clear();
}

}  // namespace rastrel
