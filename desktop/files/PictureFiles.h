#pragma once

#include <QByteArray>
#include <QImage>
#include <QRect>

#include "canvas/Rgb.h"

namespace rastrel::ui {

class CanvasView;

// The view as the screen shows it: magnified, with the grid, the exact shape,
// the step being shown and the rulers beside it, in device pixels.
QImage ViewImage(const CanvasView& view);

// An image as a PNG file holds it.
QByteArray PngBytes(const QImage& image);

// The picture pixels the SVG of the view holds: every pixel whose square is
// in sight, whole.
QRect SvgPixels(const CanvasView& view);

// What the SVG of a view is made of, taken from the view on the GUI thread
// and then put together on any thread: a copy of the picture pixels of
// SvgPixels, and a document with the grid, the exact shape and the step being
// shown as lines and text over them, and magnified, the rulers above and
// left of them, their ticks as lines and text; `corner` is where the pixels
// start, beside the rulers.
struct SvgParts {
    QImage pixels;
    Rgb back;
    int factor = 1;
    QByteArray over;
    QPoint corner;
};
SvgParts SvgPartsOf(const CanvasView& view);
// The document of `over` with the pixels under its lines: the background as
// one rectangle, and one path of pixel rectangles per other colour (see
// PixelLayerSvg), each pixel a square of factor x factor units.
QByteArray SvgOf(const SvgParts& parts);

// The magnified view as SVG, for slides: SvgOf(SvgPartsOf(view)).
QByteArray ViewSvg(const CanvasView& view);

}  // namespace rastrel::ui
