#pragma once

#include <QColor>
#include <QImage>
#include <QRect>

#include "canvas/Rgb.h"
#include "view/ExactShape.h"
#include "view/ViewMapping.h"

class QPainter;

namespace rastrel::ui {

// What the magnified canvas draws over the pixels. Every painter here works
// in device pixels of the view.

// The grid: a line one device pixel wide along the top and the left edge of
// every pixel's square, blended over the picture (see MagnifiedImage).
inline const QColor kGridColour{96, 96, 96, 110};

// The picture pixels whose squares meet a rectangle of the view.
QRect PixelsIn(const ViewMapping& m, const QRect& viewRect, QSize picture);

// Labelled ticks along both axes, below the x axis and left of the y axis;
// where an axis is out of sight its labels keep to the nearest edge of the
// view.
void PaintAxisTicks(QPainter& painter, const ViewMapping& m, const QRect& view, QSize picture);
// The exact shape, anti-aliased, two device pixels wide at the usual overlay
// style on a screen of ratio 1.
void PaintExactShape(QPainter& painter, const ViewMapping& m, const QRect& exposed,
                     const ExactShape& shape, const QColor& colour);

// A vivid colour that stands apart from both the background and the
// drawing colour.
QColor ContrastingColour(Rgb background, Rgb drawing);

}  // namespace rastrel::ui
