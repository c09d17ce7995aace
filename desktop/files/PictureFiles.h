#pragma once

#include <QByteArray>
#include <QImage>
#include <QRect>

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

// The magnified view as SVG, for slides: the pixels of SvgPixels, each a
// square of factor x factor units (the background as one rectangle under
// them, every other pixel as a square of its own), then the grid, the exact
// shape and the step being shown; magnified, the rulers above and left of
// them, their ticks as lines and text.
QByteArray ViewSvg(const CanvasView& view);

}  // namespace rastrel::ui
