#pragma once

#include <QImage>

#include <cstdint>
#include <string>
#include <vector>

#include "canvas/Plotting.h"
#include "canvas/RecordedPixels.h"
#include "draw/Draw.h"
#include "model/DrawingParams.h"
#include "raster/NativeSink.h"
#include "view/QImageSurface.h"

namespace rastrel::bench {

// Every drawing is measured on a full-HD canvas, large enough for the
// 1600-column line and the radius-300 circle with a 15-wide pen to lie
// wholly on it. The origin is its centre, (960, 540).
inline constexpr int kCanvasWidth = 1920;
inline constexpr int kCanvasHeight = 1080;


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
// pens (or, with DrawPath::General, the general path alone, as with a step
// observer). The slope warning is a no-op. Failures propagate.
void DrawFull(const PlotTarget& target, const DrawCase& c, DrawPath path = DrawPath::Automatic);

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

// Whether the case draws with a pen (Thickness above 1).
inline bool IsThick(const DrawCase& c) { return c.thickness > 1; }

// The points the drawing plots and hands to the pen, in order, as Cartesian
// points: the same drawing with Thickness 1.
std::vector<CartesianPixel> RecordPenPoints(QImageSurface& surface, const DrawCase& c);

// The pen's strokes at the points, written straight into the image: each
// square (the rectangular pen) or vertical run through the point (pixel
// replication), clipped to the canvas once and then stored without further
// tests. The fair least work for a thick drawing. The origin is whole.
struct Strokes {
    int originX, originY;
    int thickness;  // odd for the square
    bool square;
};
inline void WriteStrokes(std::uint32_t* bits, std::ptrdiff_t stride, int width, int height,
                         const std::vector<CartesianPixel>& points, Strokes s, std::uint32_t colour) {
    const int half = (s.thickness - 1) / 2;
    // Pixel replication: f above the point, T - 1 - f below it (f rounds half to even).
    const int above = static_cast<int>(RoundHalfEven((s.thickness - 1) / 2.0));
    const int below = s.thickness - 1 - above;
    for (const CartesianPixel p : points) {
        const int cx = s.originX + p.x, cy = s.originY - p.y;
        const int left = s.square ? cx - half : cx, right = s.square ? cx + half : cx;
        const int top = s.square ? cy - half : cy - above, bottom = s.square ? cy + half : cy + below;
        const int x0 = left < 0 ? 0 : left, x1 = right >= width ? width - 1 : right;
        const int y0 = top < 0 ? 0 : top, y1 = bottom >= height ? height - 1 : bottom;
        for (int x = x0; x <= x1; ++x)
            for (int y = y0; y <= y1; ++y) bits[static_cast<std::ptrdiff_t>(y) * stride + x] = colour;
    }
}
Strokes StrokesOf(const QImageSurface& surface, const DrawCase& c);

// The writable pixels of the surface's image. The surface is the image's
// only owner, so its data is not shared and writing here draws on the very
// pixels the surface draws on.
std::uint32_t* ImageBits(QImageSurface& surface);
QImage& ImageOf(QImageSurface& surface);

}  // namespace rastrel::bench
