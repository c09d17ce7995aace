/*
 * Paints over a drawing's view what one recorded step chose between and what it plotted. PaintStep
 * asks for the step's candidates, has PaintCandidates mark them, then outlines the step's own
 * writes on top. Candidates are Cartesian points and go through the mapping twice, to a canvas
 * pixel and then to its square; recorded writes already hold canvas pixels. The painter's pen,
 * brush and antialiasing are changed and not restored.
 */
#include "ui/StepOverlay.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

#include "inspect/Candidates.h"
#include "model/Number.h"

namespace rastrel::ui {

namespace {

const QColor kStepColour{255, 190, 0};       // the step's own pixels
const QColor kCandidateColour{230, 0, 200};  // what it chose between
const QColor kChosenColour{0, 150, 60};

QRect BlockOf(const ViewMapping& m, inspect::Px p) {
    return m.BlockOf(m.CartesianToPixel(p.x, p.y));
}

// An outline just inside a pixel's square, or around it when the square is small.
void Outline(QPainter& painter, const QRect& block, const QColor& colour,
             Qt::PenStyle style = Qt::SolidLine) {
    QPen pen(colour, block.width() >= 8 ? 2 : 1, style);
    // Miter joins keep the corners of the outline square.
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // From 8 up, the 2-wide pen is inset by 1 and so stays inside the square. Below that the frame
    // goes outside: a 4-wide square covering 10 to 13 gets lines at 8 and 15, leaving a gap of one
    // on either side.
    if (block.width() >= 8)
        painter.drawRect(QRectF(block).adjusted(1, 1, -1, -1));
    else
        painter.drawRect(block.adjusted(-2, -2, 1, 1));
}

void Label(QPainter& painter, QPointF at, const QString& text) {
    const QFontMetrics fm = painter.fontMetrics();
    QRect box = fm.boundingRect(text).adjusted(-3, -1, 3, 1);
    // boundingRect places the text relative to its baseline, so just the size is kept and the box
    // is moved to the wanted corner.
    box.moveTopLeft(at.toPoint());
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 225));
    painter.drawRect(box);
    painter.setPen(Qt::black);
    painter.drawText(box, Qt::AlignCenter, text);
}

QString Number(double v) { return QString::fromStdString(FormatDouble(v)); }

void PaintCandidates(QPainter& painter, const ViewMapping& m, const inspect::Candidates& c) {
    const int f = m.factor;
    for (const inspect::Px p : c.candidates)
        Outline(painter, BlockOf(m, p), kCandidateColour, Qt::DashLine);
    const QRect chosen = BlockOf(m, c.chosen);
    // The chosen pixel: a disc at its centre.
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(Qt::white, 1));
    painter.setBrush(kChosenColour);
    // A fifth of the zoom factor with a floor of 2.5: factor 20 gives 4, while factor 4 gives 2.5
    // instead of 0.8.
    const double r = std::max(2.5, f / 5.0);
    painter.drawEllipse(QRectF(chosen).center(), r, r);
    switch (c.kind) {
        case inspect::Candidates::Kind::Rounded: {
            // The exact y as a short bar across the column, joined to the pixel's centre.
            const QPointF exact = m.CartesianToView(c.chosen.x, c.exactY);
            painter.setPen(QPen(kCandidateColour, 2));
            // The bar reaches 2 beyond half a column on either side, so its ends show past the
            // pixel's square.
            painter.drawLine(QPointF(exact.x() - f / 2.0 - 2, exact.y()),
                             QPointF(exact.x() + f / 2.0 + 2, exact.y()));
            painter.setPen(QPen(kChosenColour, 1, Qt::DotLine));
            painter.drawLine(exact, QRectF(chosen).center());
            painter.setRenderHint(QPainter::Antialiasing, false);
            Label(painter, QPointF(chosen.right() + 6, exact.y() - 8),
                  QStringLiteral("y = %1 \u2192 %2").arg(Number(c.exactY)).arg(c.chosen.y));
            // This label sits beside the exact y, so it is drawn here and the shared "p =" label
            // below is skipped.
            return;
        }
        case inspect::Candidates::Kind::Circle:
            if (c.octantPoint) {
                painter.setPen(QPen(kChosenColour, 2));
                painter.setBrush(Qt::NoBrush);
                // The corners of a square f wide lie about 0.71 f from its centre, so a radius of
                // 0.75 f + 3 encloses it: 10.5 against 7.1 at factor 10.
                painter.drawEllipse(QRectF(BlockOf(m, *c.octantPoint)).center(), f * 0.75 + 3,
                                    f * 0.75 + 3);
            }
            // The outlines and the label are drawn with hard edges, so antialiasing goes off once
            // the round shapes are done.
            painter.setRenderHint(QPainter::Antialiasing, false);
            for (const inspect::Px p : c.images)
                Outline(painter, BlockOf(m, p), kChosenColour, Qt::DotLine);
            break;
        default:
            painter.setRenderHint(QPainter::Antialiasing, false);
            break;
    }
    if (c.kind == inspect::Candidates::Kind::Decision ||
        c.kind == inspect::Candidates::Kind::Circle)
        Label(painter, QPointF(chosen.right() + 6, chosen.top() - 4),
              QStringLiteral("p = %1, chose %2")
                  .arg(Number(c.decision), QString::fromStdString(c.choice)));
}

}  // namespace

void PaintStep(QPainter& painter, const ViewMapping& m, const QRect& view,
               const inspect::Recording& recording, std::size_t k) {
    // An index past the end, which includes any index into an empty recording, paints nothing.
    if (k >= recording.steps.size()) return;
    // What the step chose between first, its own pixels outlined over it.
    const inspect::Candidates c = inspect::CandidatesOf(recording, k);
    if (c.kind != inspect::Candidates::Kind::None) PaintCandidates(painter, m, c);
    painter.setRenderHint(QPainter::Antialiasing, false);
    const std::span<const inspect::PixelWrite> writes = recording.WritesOf(k);
    if (m.factor >= 4) {
        for (const inspect::PixelWrite& w : writes) {
            const QRect block = m.BlockOf({w.canvasX, w.canvasY});
            if (block.intersects(view)) Outline(painter, block, kStepColour);
        }
    } else if (!writes.empty()) {
        // Too small to outline one by one: a frame about all of them.
        QRect all;
        // Uniting with a null rectangle gives the other one, so the first write sets the frame and
        // later ones widen it.
        for (const inspect::PixelWrite& w : writes) all |= m.BlockOf({w.canvasX, w.canvasY});
        Outline(painter, all.adjusted(-1, -1, 1, 1), kStepColour);
    }
}

}  // namespace rastrel::ui
