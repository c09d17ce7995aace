/*
 * Holds the drawings to be measured and the different ways of carrying them out. Configure turns a
 * case into parameters, and DrawFull runs the program's own drawing on them. The recording
 * functions use that same pair on a recorder, so the pixels or pen points they return come from
 * the program's algorithms and can be written again without them. PaintWithQPainter draws from the
 * case directly and shares only the geometry.
 */
#include "DrawCases.h"

#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>

#include "canvas/RecordingSurface.h"
#include "raster/CircleDraw.h"
#include "raster/LineDraw.h"

namespace rastrel::bench {

namespace {

using namespace rastrel::choice;

// A typed coordinate becomes text, as if entered by hand, and any other a 16-bit number. The cast
// needs v to be within 16 bits.
VariantValue Coordinate(int v, bool typed) {
    if (typed) return VariantValue::Text(std::to_string(v));
    return VariantValue::Int16(static_cast<std::int16_t>(v));
}

// Rounds down before limiting, so -0.5 becomes -1 and stays off the canvas, where a plain cast
// would move it to 0. The negated tests also catch NaN, which gives INT16_MIN, and 40000 gives
// 32767; the last cast therefore only sees values that fit.
std::int16_t Clamp16(float v) {
    const float f = std::floor(v);
    if (!(f > -32768.0f)) return INT16_MIN;
    if (!(f < 32767.0f)) return INT16_MAX;
    return static_cast<std::int16_t>(f);
}

}  // namespace

const std::vector<DrawCase>& Cases() {
    // The 1600-column line runs from (-800, -300) to (800, 300), slope 0.375.
    // The longest line is the longest that the 15-wide square can draw whole:
    // its outermost pixels reach -32768 and 32767 (see the checks).
    static const std::vector<DrawCase> cases = {
        {"circle_r50_thin", Shape::Circle, 0, 0, 0, 0, 50, kBresenham, 1, kRectangularPen, false},
        {"circle_r3000_thin", Shape::Circle, 0, -2700, 0, 0, 3000, kBresenham, 1, kRectangularPen, true},
        {"circle_r300_rect15", Shape::Circle, 0, 0, 0, 0, 300, kBresenham, 15, kRectangularPen, true},
        {"line10_bresenham_thin", Shape::Line, 0, 0, 10, 4, 0, kBresenham, 1, kRectangularPen, true},
        {"line1600_simple_thin", Shape::Line, -800, -300, 800, 300, 0, kSimple, 1, kRectangularPen, true},
        {"line1600_dda_thin", Shape::Line, -800, -300, 800, 300, 0, kDDA, 1, kRectangularPen, true},
        {"line1600_bresenham_thin", Shape::Line, -800, -300, 800, 300, 0, kBresenham, 1, kRectangularPen,
         true},
        {"line1600_bresenham_pixrep15", Shape::Line, -800, -300, 800, 300, 0, kBresenham, 15,
         kPixelReplication, true},
        {"line1600_bresenham_rect15", Shape::Line, -800, -300, 800, 300, 0, kBresenham, 15, kRectangularPen,
         true},
        {"longest_simple_rect15", Shape::Line, -32761, 0, 32760, 0, 0, kSimple, 15, kRectangularPen, true},
    };
    // The list is built once and lives as long as the program, so callers may keep references to
    // its cases.
    return cases;
}

void Configure(DrawingParams& params, const RasterSurface& surface, const DrawCase& c) {
    // The defaults come first, as they would otherwise replace the case's values. The surface
    // serves only to place the origin.
    InitDefaults(params);
    params.ShapeMode = c.shape == Shape::Line ? kLine : kCircle;
    params.X0 = Coordinate(c.x0, c.typed);
    params.Y0 = Coordinate(c.y0, c.typed);
    params.X1 = Coordinate(c.x1, c.typed);
    params.Y1 = static_cast<std::int16_t>(c.y1);
    params.Radius = static_cast<std::int16_t>(c.radius);
    params.Thickness = static_cast<std::int16_t>(c.thickness);
    params.LineAlgo = c.algo;
    params.PenPrimitive = c.pen;
    SetOrigin(params, surface);
}

// Only the shape is taken from the case here; all else comes from the target's parameters, so
// Configure has to run first.
void DrawFull(const PlotTarget& target, const DrawCase& c, DrawPath path) {
    DrawOptions options;
    options.path = path;
    Draw(c.shape, target, options);
}

void PaintWithQPainter(QImage& image, const DrawCase& c) {
    // The origin is the middle of the image and y is turned over, as rows count downwards. On a
    // 1920 x 1080 image the point (-800, -300) lands at (960 - 800, 540 + 300) = (160, 840).
    const int ox = image.width() / 2, oy = image.height() / 2;
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    // A square cap matches the rectangular pen's square at each end; pixel
    // replication ends flush with the end columns.
    const Qt::PenCapStyle cap =
        c.thickness > 1 && std::string(c.pen) == kPixelReplication ? Qt::FlatCap : Qt::SquareCap;
    painter.setPen(QPen(QBrush(Qt::black), std::max(c.thickness, 1), Qt::SolidLine, cap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    if (c.shape == Shape::Line) {
        painter.drawLine(QPoint(ox + c.x0, oy - c.y0), QPoint(ox + c.x1, oy - c.y1));
    } else {
        painter.drawEllipse(QPoint(ox + c.x0, oy - c.y0), c.radius, c.radius);
    }
}

std::vector<CanvasPixel> RecordCanvasPixels(QImageSurface& surface, const DrawCase& c) {
    RecordingSurface recorder(surface);
    DrawingParams params;
    Configure(params, recorder, c);
    DrawFull(PlotTarget{params, recorder}, c);
    std::vector<CanvasPixel> pixels;
    pixels.reserve(recorder.Pixels().size());
    // The order and any repeats are kept, so writing the list back makes the same writes in the
    // same sequence.
    for (const RecordingSurface::Point p : recorder.Pixels()) pixels.push_back({Clamp16(p.x), Clamp16(p.y)});
    return pixels;
}

std::vector<CartesianPixel> RecordPenPoints(QImageSurface& surface, const DrawCase& c) {
    RecordingSurface recorder(surface);
    DrawingParams params;
    Configure(params, recorder, c);
    // Has to follow Configure, which sets the case's own width. At width 1 the recording holds the
    // bare path of the pen, and StrokesOf supplies the width later.
    params.Thickness = 1;
    DrawFull(PlotTarget{params, recorder}, c);
    return CartesianPixels(params, recorder);
}

Strokes StrokesOf(const QImageSurface& surface, const DrawCase& c) {
    const bool square = std::string(c.pen) == kRectangularPen;
    // The square pen's width is made odd so that it has a middle pixel: 4 becomes 5 and 15 stays
    // 15. Pixel replication keeps the width as given.
    return {surface.Width() / 2, surface.Height() / 2, square ? c.thickness | 1 : c.thickness, square};
}

// Hands out the surface's own image rather than a copy, so painting on it changes the surface. The
// reference is good only while the surface lives.
QImage& ImageOf(QImageSurface& surface) { return const_cast<QImage&>(surface.Image()); }

std::uint32_t* ImageBits(QImageSurface& surface) {
    // constBits() never detaches; the data is the surface's own.
    return reinterpret_cast<std::uint32_t*>(const_cast<uchar*>(surface.Image().constBits()));
}

}  // namespace rastrel::bench
