#include "view/CanvasOverlay.h"

#include <QFontMetrics>
#include <QLineF>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <vector>

#include "view/ColourVision.h"
#include "view/Magnification.h"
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

void PaintAxisTicks(QPainter& painter, const ViewMapping& m, const QRect& view, QSize picture) {
    const QFontMetrics fm = painter.fontMetrics();
    const int labelWidth = fm.horizontalAdvance(QStringLiteral("-00000")) + 8;
    const int textHeight = fm.height();
    const int step = TickSpacing(m.factor, labelWidth);
    // The Cartesian range in sight, within the picture.
    const QRect pixels = PixelsIn(m, view, picture);
    if (pixels.isEmpty()) return;
    const QPoint lowLeft = m.PixelToCartesian(pixels.bottomLeft());
    const QPoint highRight = m.PixelToCartesian(pixels.topRight());
    // Ticks and labels sit below the x axis and left of the y axis, so that
    // the first quadrant stays clear; an axis out of sight lends its labels
    // to the nearest edge of the view.
    const QRect originBlock = m.BlockOf(m.origin);
    const int below =
        std::clamp(originBlock.bottom() + 1, view.top(), view.bottom() - textHeight - 6);
    const int leftOf =
        std::clamp(originBlock.left(), view.left() + labelWidth + 6, view.right() + 1);

    painter.setRenderHint(QPainter::Antialiasing, false);
    const auto label = [&](const QRect& box, int align, const QString& text) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(255, 255, 255, 200));
        painter.drawRect(fm.boundingRect(box, align, text).adjusted(-2, 0, 2, 0));
        painter.setPen(Qt::black);
        painter.drawText(box, align, text);
    };
    const auto first = [step](int low) {
        return static_cast<int>(std::ceil(low / double(step))) * step;
    };
    for (int x = first(lowLeft.x()); x <= highRight.x(); x += step) {
        if (x == 0) continue;
        const int at = m.BlockOf(m.CartesianToPixel(x, 0)).center().x();
        painter.fillRect(at, below, 1, 4, Qt::black);
        label(QRect(at - labelWidth / 2, below + 5, labelWidth, textHeight), Qt::AlignCenter,
              QString::number(x));
    }
    for (int y = first(lowLeft.y()); y <= highRight.y(); y += step) {
        if (y == 0) continue;
        const int at = m.BlockOf(m.CartesianToPixel(0, y)).center().y();
        painter.fillRect(leftOf - 4, at, 4, 1, Qt::black);
        label(QRect(leftOf - 6 - labelWidth, at - textHeight / 2, labelWidth, textHeight),
              Qt::AlignRight | Qt::AlignVCenter, QString::number(y));
    }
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
