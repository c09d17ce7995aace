#include "stepping/StepOverlay.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

#include "inspect/Candidates.h"
#include "view/OverlayStyle.h"

namespace rastrel::ui {

namespace {

QRect BlockOf(const ViewMapping& m, inspect::Px p) {
    return m.BlockOf(m.CartesianToPixel(p.x, p.y));
}

// An outline just inside a pixel's square, or around it when the square is
// small. Inside, a wide line takes at most a fifth of the square, so that
// the pixel still shows.
void Outline(QPainter& painter, const QRect& block, const QColor& colour,
             Qt::PenStyle style = Qt::SolidLine) {
    const bool inside = block.width() >= 8;
    const double width = inside ? std::min(OverlaySize(painter, 2), std::max(2.0, block.width() / 5.0))
                                : OverlaySize(painter, 1);
    QPen pen(colour, width, style);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setBrush(Qt::NoBrush);
    if (!inside) {
        // Around the square; a wider line grows outwards.
        const QRect around = block.adjusted(-2, -2, 1, 1);
        const int grow = static_cast<int>(width / 2);
        DrawWithHalo(painter, pen, [&] { painter.drawRect(around.adjusted(-grow, -grow, grow, grow)); });
        return;
    }
    const QRectF box = QRectF(block).adjusted(width / 2, width / 2, -width / 2, -width / 2);
    DrawWithHalo(painter, pen, [&] { painter.drawRect(box); });
}

void Label(QPainter& painter, QPointF at, const QString& text) {
    const QFontMetrics fm = painter.fontMetrics();
    const OverlayColours colours = CurrentOverlayColours();
    QRect box = fm.boundingRect(text).adjusted(-3, -1, 3, 1);
    box.moveTopLeft(at.toPoint());
    if (CurrentOverlayStyle().highContrast)
        painter.setPen(QPen(colours.labelText, OverlaySize(painter, 1)));
    else
        painter.setPen(Qt::NoPen);
    painter.setBrush(colours.labelBack);
    painter.drawRect(box);
    painter.setPen(colours.labelText);
    painter.drawText(box, Qt::AlignCenter, text);
}

// The core's label of the step, the same text the page shows.
QString LabelText(const inspect::Candidates& c) { return QString::fromStdString(inspect::LabelOf(c)); }

void PaintCandidates(QPainter& painter, const ViewMapping& m, const inspect::Candidates& c) {
    const int f = m.factor;
    const OverlayColours colours = CurrentOverlayColours();
    for (const inspect::Px p : c.candidates)
        Outline(painter, BlockOf(m, p), colours.candidate, Qt::DashLine);
    const QRect chosen = BlockOf(m, c.chosen);
    // The chosen pixel: a disc at its centre, with a rim that sets it off.
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(HaloColour(colours.chosen), OverlaySize(painter, 1)));
    painter.setBrush(colours.chosen);
    const double r = std::max(OverlaySize(painter, 2.5), f / 5.0);
    painter.drawEllipse(QRectF(chosen).center(), r, r);
    switch (c.kind) {
        case inspect::Candidates::Kind::Rounded: {
            // The exact y as a short bar across the column, joined to the pixel's centre.
            const QPointF exact = m.CartesianToView(c.chosen.x, c.exactY);
            const QLineF bar(QPointF(exact.x() - f / 2.0 - 2, exact.y()),
                             QPointF(exact.x() + f / 2.0 + 2, exact.y()));
            DrawWithHalo(painter, QPen(colours.candidate, OverlaySize(painter, 2)),
                         [&] { painter.drawLine(bar); });
            const QLineF join(exact, QRectF(chosen).center());
            DrawWithHalo(painter, QPen(colours.chosen, OverlaySize(painter, 1), Qt::DotLine),
                         [&] { painter.drawLine(join); });
            painter.setRenderHint(QPainter::Antialiasing, false);
            Label(painter, QPointF(chosen.right() + 6, exact.y() - 8), LabelText(c));
            return;
        }
        case inspect::Candidates::Kind::Circle:
            if (c.octantPoint) {
                painter.setBrush(Qt::NoBrush);
                const QPointF centre = QRectF(BlockOf(m, *c.octantPoint)).center();
                const double ring = f * 0.75 + OverlaySize(painter, 3);
                DrawWithHalo(painter, QPen(colours.chosen, OverlaySize(painter, 2)),
                             [&] { painter.drawEllipse(centre, ring, ring); });
            }
            painter.setRenderHint(QPainter::Antialiasing, false);
            for (const inspect::Px p : c.images)
                Outline(painter, BlockOf(m, p), colours.chosen, Qt::DotLine);
            break;
        default:
            painter.setRenderHint(QPainter::Antialiasing, false);
            break;
    }
    if (c.kind == inspect::Candidates::Kind::Decision ||
        c.kind == inspect::Candidates::Kind::Circle)
        Label(painter, QPointF(chosen.right() + 6, chosen.top() - 4), LabelText(c));
}

}  // namespace

void PaintStep(QPainter& painter, const ViewMapping& m, const QRect& view,
               const inspect::Recording& recording, std::size_t k) {
    if (k >= recording.steps.size()) return;
    // What the step chose between first, its own pixels outlined over it.
    const inspect::Candidates c = inspect::CandidatesOf(recording, k);
    if (c.kind != inspect::Candidates::Kind::None) PaintCandidates(painter, m, c);
    painter.setRenderHint(QPainter::Antialiasing, false);
    const std::vector<inspect::PixelWrite> writes = recording.WritesOf(k);
    const QColor step = CurrentOverlayColours().step;  // once, not for every write
    if (m.factor >= 4) {
        for (const inspect::PixelWrite& w : writes) {
            const QRect block = m.BlockOf({w.canvasX, w.canvasY});
            if (block.intersects(view)) Outline(painter, block, step);
        }
    } else if (!writes.empty()) {
        // Too small to outline one by one: a frame about all of them.
        QRect all;
        for (const inspect::PixelWrite& w : writes) all |= m.BlockOf({w.canvasX, w.canvasY});
        Outline(painter, all.adjusted(-1, -1, 1, 1), step);
    }
}

}  // namespace rastrel::ui
