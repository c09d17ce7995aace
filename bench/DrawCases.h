#pragma once

#include <QImage>

#include <cstdint>
#include <string>
#include <vector>

#include "canvas/Plotting.h"
#include "canvas/QImageSurface.h"
#include "model/DrawingParams.h"

namespace rastrel::bench {

// Every drawing is measured on a full-HD canvas, large enough for the
// 1600-column line and the radius-300 circle with a 15-wide pen to lie
// wholly on it. The origin is its centre, (960, 540).
inline constexpr int kCanvasWidth = 1920;
inline constexpr int kCanvasHeight = 1080;

enum class Shape { Line, Circle };

// One drawing as the user would ask for it: the end points (or the centre
// and radius), the algorithm, the pen and its width.
struct DrawCase {
    const char* name;
    Shape shape;
    int x0, y0, x1, y1;
    int radius;
    const char* algo;
    int thickness;
    const char* pen;
    // The coordinates hold typed text, as they do once the Modify Data
    // dialog has been used; otherwise they keep the start-up 16-bit values.
    bool typed;
};

const std::vector<DrawCase>& Cases();

// Sets the parameters as the program holds them for the case; the origin
// is set from the surface as at the window's activation.
void Configure(DrawingParams& params, const RasterSurface& surface, const DrawCase& c);

// The program's own path: DrawLine or DrawCircle, through PutPixel and the
// pens. The slope warning is a no-op. Failures propagate.
void DrawFull(const PlotTarget& target, const DrawCase& c);

// The same shape drawn with QPainter on the image, without antialiasing and
// with a pen of the case's width (1 for a thin drawing). The painter is
// created here, once per drawing, as a user of QPainter would.
void PaintWithQPainter(QImage& image, const DrawCase& c);

// A canvas pixel as it was asked for, its coordinates clamped to 16 bits:
// a canvas is never that large, so a clamped point stays off it.
struct CanvasPixel {
    std::int16_t x, y;
};

// The canvas pixels that the program's path asks for, in order, each
// request included (also those off the canvas and the repeated ones).
std::vector<CanvasPixel> RecordCanvasPixels(QImageSurface& surface, const DrawCase& c);

// Writes the pixels straight into the image's memory, each with its own
// bounds check: the least work that can produce the same picture.
inline void WritePixels(std::uint32_t* bits, std::ptrdiff_t stride, int width, int height,
                        const std::vector<CanvasPixel>& pixels, std::uint32_t colour) {
    const auto w = static_cast<unsigned>(width), h = static_cast<unsigned>(height);
    for (const CanvasPixel p : pixels) {
        const auto x = static_cast<unsigned>(p.x), y = static_cast<unsigned>(p.y);
        if (x < w && y < h) bits[static_cast<std::ptrdiff_t>(y) * stride + x] = colour;
    }
}

// The writable pixels of the surface's image. The surface is the image's
// only owner, so its data is not shared and writing here draws on the very
// pixels the surface draws on.
std::uint32_t* ImageBits(QImageSurface& surface);
QImage& ImageOf(QImageSurface& surface);

}  // namespace rastrel::bench
