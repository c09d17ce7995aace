#pragma once

#include <QImage>
#include <QRect>

#include "view/ViewMapping.h"

namespace rastrel::ui {

// Renders a rectangle of the magnified view into `out` (resized to the
// rectangle's size, RGB32): every picture pixel as a square of
// factor x factor device pixels, nearest neighbour, optionally with the grid
// (the first row and column of every square blended with kGridColour) and a
// dot of 2 x 2 device pixels at every square's centre (dark on a light
// pixel, light on a dark one). Device pixels beyond the picture take
// `outside`. Written pixel by pixel, row by row: a 1920 x 1080 view costs a
// few copies of its rows.
void RenderMagnified(const QImage& picture, const ViewMapping& m, const QRect& rect, bool grid,
                     bool dots, QRgb outside, QImage& out);

// The colour a grid line or a dot leaves on a pixel.
QRgb UnderGrid(QRgb pixel);
QRgb UnderDot(QRgb pixel);

}  // namespace rastrel::ui
