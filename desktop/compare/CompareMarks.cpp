/*
 * Paints the pixels that compared drawings mark: a block split into colour stripes, one per
 * drawing that has the pixel, with a marker in each stripe once blocks are large enough. A pixel's
 * drawings arrive as a bit mask, which is turned into indices that pick both the stripe and the
 * look. For a whole comparison the fills and the markers run as separate passes over the exposed
 * marks, so that the exact shape can lie between them. The legend's samples go through the same
 * block painting as the canvas. The overlay style is asked for anew on each paint.
 */
#include "compare/CompareMarks.h"

#include <QPainter>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <limits>

#include "view/CanvasOverlay.h"
#include "view/ExactShape.h"
#include "inspect/Magnification.h"
#include "view/OverlayStyle.h"

namespace rastrel::ui {

namespace {

// Bit i stands for drawing i, so 0b101 gives {0, 2}. The rising order decides which stripe a
// drawing gets; a mask of 0 gives an empty list.
std::vector<int> MembersOf(unsigned members) {
    std::vector<int> out;
    for (int i = 0; i < static_cast<int>(kDrawingLooks.size()); ++i)
        if (members & (1u << i)) out.push_back(i);
    return out;
}

void PaintMarker(QPainter& painter, const QRect& box, const DrawingLook& look) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(look.ink);
    const QRectF r(box);
    switch (look.marker) {
        case Marker::Disc:
            painter.setRenderHint(QPainter::Antialiasing, true);
            painter.drawEllipse(r);
            break;
        case Marker::Square:
            // The square lies on whole device pixels, so its edges stay sharp without smoothing.
            painter.setRenderHint(QPainter::Antialiasing, false);
            painter.fillRect(box, look.ink);
            break;
        case Marker::Triangle:
            painter.setRenderHint(QPainter::Antialiasing, true);
            painter.drawPolygon(
                QPolygonF({QPointF(r.center().x(), r.top()), r.bottomRight(), r.bottomLeft()}));
            break;
    }
    // Whoever paints next finds antialiasing off, whatever it was before; the pen and brush stay
    // changed too.
    painter.setRenderHint(QPainter::Antialiasing, false);
}

ExactShape ToShown(const inspect::ExactShape& e) {
    ExactShape s;
    s.kind =
        e.shape == inspect::Shape::Circle ? ExactShape::Kind::Circle : ExactShape::Kind::Segment;
    s.x0 = e.x0;
    s.y0 = e.y0;
    s.x1 = e.x1;
    s.y1 = e.y1;
    s.radius = e.radius;
    return s;
}

// Calls f(pixel, block) for every marked pixel whose block lies in the picture and meets `pixels`.
template <class F>
void ForVisible(const ViewMapping& m, const QRect& pixels, const inspect::Comparison& c, F f) {
    if (pixels.isEmpty()) return;
    const QPoint topLeft = m.PixelToCartesian(pixels.topLeft());
    const QPoint bottomRight = m.PixelToCartesian(pixels.bottomRight());
    // The search relies on the marks being sorted by x first: with the lowest possible y it lands
    // on the first mark of the leftmost exposed column.
    const inspect::Px from{topLeft.x(), std::numeric_limits<int>::min()};
    auto it =
        std::lower_bound(c.pixels.begin(), c.pixels.end(), from,
                         [](const inspect::MarkedPixel& p, inspect::Px q) { return p.at < q; });
    for (; it != c.pixels.end() && it->at.x <= bottomRight.x(); ++it) {
        // Cartesian y grows upwards, so the top edge has the larger y. A mark outside in y is
        // skipped and not the end of the loop, as later columns may still hold visible ones.
        if (it->at.y > topLeft.y() || it->at.y < bottomRight.y()) continue;
        const QPoint pixel = m.CartesianToPixel(it->at.x, it->at.y);
        f(*it, m.BlockOf(pixel));
    }
}

}  // namespace

std::vector<QRect> Stripes(const QRect& block, bool grid, int count) {
    const QRect inside = grid ? block.adjusted(1, 1, 0, 0) : block;
    std::vector<QRect> out;
    const int w = inside.width();
    for (int k = 0; k < count; ++k) {
        // Both edges are rounded down by the same formula, so neighbours meet without gap or
        // overlap: a width of 7 for 3 drawings gives edges 0, 2, 4, 7 and stripes 2, 2 and 3 wide.
        const int left = k * w / count, right = (k + 1) * w / count;
        out.emplace_back(inside.left() + left, inside.top(), right - left, inside.height());
    }
    return out;
}

const DrawingLooks& CurrentDrawingLooks() {
    return CurrentOverlayStyle().highContrast ? kHighContrastLooks : kDrawingLooks;
}

QColor CurrentSharedFill() {
    return CurrentOverlayStyle().highContrast ? QColor(0, 0, 0) : kSharedFill;
}

// For a stripe 5 wide and 15 high with least 3: min(3, 9) is 3, within the cap of 13, so the side
// is 3. A single drawing's 15 x 15 stripe gives min(13, 9), a side of 9. The cap itself never
// drops below 3.
QRect MarkerBox(const QRect& stripe, int least) {
    const int h = stripe.height();
    // A larger least size keeps within the block, a pixel short of its edges.
    const int side =
        std::min(std::max(least, std::min(stripe.width() - 2, h * 3 / 5)), std::max(3, h - 2));
    const QPoint c = stripe.center();
    return {c.x() - (side - 1) / 2, c.y() - (side - 1) / 2, side, side};
}

namespace {

// The fills of a block's drawings: one colour per stripe, or the shared fill
// when the block is too small to split.
void PaintFills(QPainter& painter, const QRect& block, const std::vector<int>& drawings,
                bool grid) {
    // A pixel of one drawing keeps that drawing's colour at any factor; the shared fill is for
    // blocks that would need splitting.
    if (drawings.size() > 1 && block.width() < kSplitFromFactor) {
        painter.fillRect(grid ? block.adjusted(1, 1, 0, 0) : block, CurrentSharedFill());
        return;
    }
    const DrawingLooks& looks = CurrentDrawingLooks();
    const std::vector<QRect> stripes = Stripes(block, grid, static_cast<int>(drawings.size()));
    for (std::size_t k = 0; k < drawings.size(); ++k)
        painter.fillRect(stripes[k], looks[static_cast<std::size_t>(drawings[k])].fill);
}

void PaintMarkers(QPainter& painter, const QRect& block, const std::vector<int>& drawings,
                  bool grid) {
    if (block.width() < kMarkersFromFactor) return;
    const DrawingLooks& looks = CurrentDrawingLooks();
    // The least marker size follows the overlay style, and MarkerBox limits it by the block's
    // height.
    const int least = static_cast<int>(std::lround(OverlaySize(painter, 3)));
    const std::vector<QRect> stripes = Stripes(block, grid, static_cast<int>(drawings.size()));
    for (std::size_t k = 0; k < drawings.size(); ++k)
        PaintMarker(painter, MarkerBox(stripes[k], least),
                    looks[static_cast<std::size_t>(drawings[k])]);
}

}  // namespace

void PaintMarkedBlock(QPainter& painter, const QRect& block, unsigned members, bool grid) {
    const std::vector<int> drawings = MembersOf(members);
    PaintFills(painter, block, drawings, grid);
    PaintMarkers(painter, block, drawings, grid);
}

void PaintComparison(QPainter& painter, const ViewMapping& m, const QRect& exposed, QSize picture,
                     const inspect::Comparison& c, bool grid, bool exact) {
    const QRect pixels = PixelsIn(m, exposed, picture);
    const bool gridShows = grid && m.factor >= rastrel::inspect::kGridFromFactor;
    // Where the blocks are small the exact shape would hide them: it goes
    // under them, and shows between them.
    const bool exactShows = exact && c.exact.known && m.factor > 1;
    // Small blocks need one pass, the shape and then the fills. Larger ones are visited twice,
    // since a marker painted along with its fill would end up under the shape.
    const bool small = m.factor < kMarkersFromFactor;
    if (exactShows && small)
        PaintExactShape(painter, m, exposed, ToShown(c.exact), QColor(0, 0, 0));
    ForVisible(m, pixels, c, [&](const inspect::MarkedPixel& p, const QRect& block) {
        PaintFills(painter, block, MembersOf(p.members), gridShows);
    });
    if (small) return;
    if (exactShows) PaintExactShape(painter, m, exposed, ToShown(c.exact), QColor(0, 0, 0));
    ForVisible(m, pixels, c, [&](const inspect::MarkedPixel& p, const QRect& block) {
        PaintMarkers(painter, block, MembersOf(p.members), gridShows);
    });
}

QPixmap SampleBlock(unsigned members, int side, double ratio) {
    const int device = static_cast<int>(std::lround(side * ratio));
    QImage image(device, device, QImage::Format_RGB32);
    // Makes the pixmap show at `side` logical pixels. A painter on the image then scales by the
    // ratio, which the scale call below cancels.
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    {
        // The painter has to end before the image is converted, hence the inner scope.
        QPainter painter(&image);
        painter.scale(1 / ratio, 1 / ratio);  // in device pixels, as the canvas paints
        PaintMarkedBlock(painter, QRect(0, 0, device, device), members, false);
    }
    return QPixmap::fromImage(image);
}

}  // namespace rastrel::ui
