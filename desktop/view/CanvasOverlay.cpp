#include "view/CanvasOverlay.h"

#include <QFontMetrics>
#include <QLineF>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "view/ColourVision.h"
#include "inspect/Magnification.h"
#include "view/OverlayStyle.h"

namespace rastrel::ui {

namespace {

int FloorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

// Cuts the segment to the rectangle (Liang-Barsky); false when nothing is left.
bool ClipSegment(QPointF& a, QPointF& b, const QRectF& r) {
    double t0 = 0, t1 = 1;
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x() - r.left(), r.right() - a.x(), a.y() - r.top(), r.bottom() - a.y()};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1) return false;
    }
    const QPointF from = a;
    a = from + QPointF(dx * t0, dy * t0);
    b = from + QPointF(dx * t1, dy * t1);
    return true;
}

// How far apart the colours look, for everyone: the least difference with
// normal vision and with each common colour vision deficiency.
double Distance(const QColor& a, Rgb b) {
    return LeastDifference({static_cast<std::uint8_t>(a.red()), static_cast<std::uint8_t>(a.green()),
                            static_cast<std::uint8_t>(a.blue())},
                           b);
}

}  // namespace

QRect PixelsIn(const ViewMapping& m, const QRect& viewRect, QSize picture) {
    const int f = m.factor;
    const int left = std::max(0, FloorDiv(viewRect.left() + m.scroll.x(), f));
    const int top = std::max(0, FloorDiv(viewRect.top() + m.scroll.y(), f));
    const int right = std::min(picture.width() - 1, FloorDiv(viewRect.right() + m.scroll.x(), f));
    const int bottom =
        std::min(picture.height() - 1, FloorDiv(viewRect.bottom() + m.scroll.y(), f));
    if (right < left || bottom < top) return {};
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

namespace {

const QColor kRulerEdge{150, 150, 150};
const QColor kRulerMinor{130, 130, 130};
const QColor kRulerHover{0, 114, 178, 80};
// The ticks' lengths grow with the labels' text (presenting, a screen of
// ratio 2): the labelled ones, and the short ones at the pixels' edges.
struct TickLengths {
    int major, minor;
};
TickLengths TicksFor(const QFontMetrics& fm) {
    const int major = std::max(5, static_cast<int>(std::lround(fm.height() * 0.4)));
    return {major, std::max(2, major / 3)};
}

int LabelWidth(const QFontMetrics& fm) { return fm.horizontalAdvance(QStringLiteral("-0000")); }

// The first multiple of `step` at or above `low`.
int FirstMultiple(int low, int step) {
    return static_cast<int>(std::ceil(low / double(step))) * step;
}

// One ruler: where it lies (without its edge that faces the view), and what
// it shows: the Cartesian values in sight and where each value's column
// (row) starts along it.
struct Ruler {
    QRect area;
    bool alongTop = true;
    int low = 0, high = -1;
    std::function<int(int)> start;
};

// A tick `length` long from the ruler's edge that faces the view, `width`
// across from `at`.
void Tick(QPainter& painter, const Ruler& r, int at, int width, int length, const QColor& colour) {
    if (r.alongTop)
        painter.fillRect(at, r.area.bottom() + 1 - length, width, length, colour);
    else
        painter.fillRect(r.area.right() + 1 - length, at, length, width, colour);
}

void PaintTicks(QPainter& painter, const Ruler& r, int factor, int step) {
    // A ruler the painter cannot reach (the other ruler's widget) is not laid out at all.
    if (painter.hasClipping() && !painter.clipBoundingRect().intersects(r.area)) return;
    const QFontMetrics fm = painter.fontMetrics();
    const auto [major, minor] = TicksFor(fm);
    painter.save();
    painter.setClipRect(r.area, Qt::IntersectClip);  // ticks and labels stay on their ruler
    if (factor >= rastrel::inspect::kGridFromFactor)
        for (int v = r.low - 1; v <= r.high + 1; ++v)
            Tick(painter, r, r.start(v), 1, minor, kRulerMinor);
    painter.setPen(Qt::black);
    for (int v = FirstMultiple(r.low, step); v <= r.high; v += step) {
        // Over the middle device pixel of the square, or the middle two.
        const int from = r.start(v) + (factor - 1) / 2, to = r.start(v) + factor / 2;
        Tick(painter, r, from, to - from + 1, major, Qt::black);
        const int middle = (from + to + 1) / 2;
        if (r.alongTop)
            painter.drawText(QRect(middle - LabelWidth(fm), r.area.top(), 2 * LabelWidth(fm),
                                   r.area.height() - major),
                             Qt::AlignCenter, QString::number(v));
        else
            painter.drawText(QRect(r.area.left(), middle - fm.height(), r.area.width() - major - 3,
                                   2 * fm.height()),
                             Qt::AlignRight | Qt::AlignVCenter, QString::number(v));
    }
    painter.restore();
}

}  // namespace

RulerSizes RulerThickness(const QFontMetrics& fm) {
    const int major = TicksFor(fm).major;
    return {fm.height() + major + 3, LabelWidth(fm) + major + 6};
}

void PaintRulers(QPainter& painter, const ViewMapping& m, const QRect& view, QSize picture,
                 std::optional<QPoint> hovered) {
    const QFontMetrics fm = painter.fontMetrics();
    const RulerSizes size = RulerThickness(fm);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    const QRect all(view.left() - size.left, view.top() - size.top, size.left + view.width(),
                    size.top + view.height());
    painter.fillRect(QRect(all.topLeft(), QSize(all.width(), size.top)), kRulerBack);
    painter.fillRect(QRect(all.topLeft(), QSize(size.left, all.height())), kRulerBack);
    // The edges that face the view, through the corner.
    painter.fillRect(QRect(all.left(), view.top() - 1, all.width(), 1), kRulerEdge);
    painter.fillRect(QRect(view.left() - 1, all.top(), 1, all.height()), kRulerEdge);
    Ruler top{QRect(view.left(), all.top(), view.width(), size.top - 1), true, 0, -1, {}};
    Ruler left{QRect(all.left(), view.top(), size.left - 1, view.height()), false, 0, -1, {}};
    if (hovered) {
        const QRect block = m.BlockOf(*hovered).translated(view.topLeft());
        painter.fillRect(
            QRect(block.left(), top.area.top(), block.width(), top.area.height()) & top.area,
            kRulerHover);
        painter.fillRect(
            QRect(left.area.left(), block.top(), left.area.width(), block.height()) & left.area,
            kRulerHover);
    }
    const QRect pixels = PixelsIn(m, QRect(QPoint(0, 0), view.size()), picture);
    if (!pixels.isEmpty()) {
        const QPoint lowLeft = m.PixelToCartesian(pixels.bottomLeft());
        const QPoint highRight = m.PixelToCartesian(pixels.topRight());
        top.low = lowLeft.x();
        top.high = highRight.x();
        top.start = [&](int x) { return view.left() + m.BlockOf(m.CartesianToPixel(x, 0)).left(); };
        left.low = lowLeft.y();
        left.high = highRight.y();
        left.start = [&](int y) { return view.top() + m.BlockOf(m.CartesianToPixel(0, y)).top(); };
        // Labels far enough apart for the widest of them, with room to spare.
        const int step = rastrel::inspect::TickSpacing(m.factor, fm.horizontalAdvance(QStringLiteral("-00000")) + 8);
        PaintTicks(painter, top, m.factor, step);
        PaintTicks(painter, left, m.factor, step);
    }
    painter.restore();
}

void PaintExactShape(QPainter& painter, const ViewMapping& m, const QRect& exposed,
                     const ExactShape& shape, const QColor& colour) {
    painter.setRenderHint(QPainter::Antialiasing, true);
    QPen pen(colour, OverlaySize(painter, 2.0));
    pen.setCapStyle(Qt::RoundCap);
    painter.setBrush(Qt::NoBrush);
    const double reach = OverlaySize(painter, 4.0);
    const QRectF room = QRectF(exposed).adjusted(-reach, -reach, reach, reach);
    if (shape.kind == ExactShape::Kind::Segment) {
        QPointF a = m.CartesianToView(shape.x0, shape.y0);
        QPointF b = m.CartesianToView(shape.x1, shape.y1);
        if (ClipSegment(a, b, room)) DrawWithHalo(painter, pen, [&] { painter.drawLine(QLineF(a, b)); });
    } else {
        const QPointF c = m.CartesianToView(shape.x0, shape.y0);
        const double r = shape.radius * m.factor;
        const QRectF box(c.x() - r, c.y() - r, 2 * r, 2 * r);
        // A circle whose ring misses the exposed area entirely is left out.
        const bool inside = box.adjusted(r * 0.3, r * 0.3, -r * 0.3, -r * 0.3).contains(room);
        if (box.intersects(room) && !inside) DrawWithHalo(painter, pen, [&] { painter.drawEllipse(c, r, r); });
    }
    painter.setRenderHint(QPainter::Antialiasing, false);
}

QColor ContrastingColour(Rgb background, Rgb drawing) {
    static const QColor candidates[] = {QColor(0, 160, 255), QColor(255, 0, 170),
                                        QColor(255, 130, 0), QColor(0, 200, 80)};
    QColor best = candidates[0];
    double bestScore = -1;
    for (const QColor& c : candidates) {
        const double score = std::min(Distance(c, background), Distance(c, drawing));
        if (score > bestScore) {
            bestScore = score;
            best = c;
        }
    }
    return best;
}

}  // namespace rastrel::ui
