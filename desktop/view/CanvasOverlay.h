#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <optional>

#include "canvas/Rgb.h"
#include "view/ExactShape.h"
#include "view/ViewMapping.h"

class QFontMetrics;
class QPainter;

namespace rastrel::ui {

// What the magnified canvas draws over the pixels. Every painter here works
// in device pixels of the view.

// The grid: a line one device pixel wide along the top and the left edge of
// every pixel's square, blended over the picture (see MagnifiedImage).
inline const QColor kGridColour{96, 96, 96, 110};

// The picture pixels whose squares meet a rectangle of the view.
QRect PixelsIn(const ViewMapping& m, const QRect& viewRect, QSize picture);

// The rulers beside a magnified view, as image editors have them, so that
// no label hides a pixel: along the top the Cartesian x of the columns,
// along the left the y of the rows. A labelled tick stands over the middle
// of every column (row) whose x (y) is a multiple of the tick spacing,
// origin included; from the grid's factor on, short ticks mark each pixel's
// edges as the grid does. Their thickness in device pixels, for the
// painter's font:
inline const QColor kRulerBack{240, 240, 240};
struct RulerSizes {
    int top = 0;   // the height of the ruler along the top
    int left = 0;  // the width of the ruler along the left
};
RulerSizes RulerThickness(const QFontMetrics& fm);
// Paints both rulers and the corner between them around `view`, the
// painter's rectangle where the mapping's view coordinates start: the top
// ruler right above it, the left one right beside it. A band on each marks
// the column and the row of the pixel under the cursor, when there is one.
void PaintRulers(QPainter& painter, const ViewMapping& m, const QRect& view, QSize picture,
                 std::optional<QPoint> hovered = std::nullopt);
// The exact shape, anti-aliased, two device pixels wide at the usual overlay
// style on a screen of ratio 1.
void PaintExactShape(QPainter& painter, const ViewMapping& m, const QRect& exposed,
                     const ExactShape& shape, const QColor& colour);

// A vivid colour that stands apart from both the background and the
// drawing colour.
QColor ContrastingColour(Rgb background, Rgb drawing);

}  // namespace rastrel::ui
