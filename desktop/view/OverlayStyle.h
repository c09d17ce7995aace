#pragma once

#include <QColor>
#include <QFont>
#include <QObject>
#include <QPen>

class QPainter;

namespace rastrel::ui {

// How everything drawn over the canvas looks: how thick its lines and how
// large its markers are (`scale`, 2 when presenting so that they stay
// visible on a projector), and which colours it uses: the usual ones, or a
// high-contrast set of pure colours, each line with a dark or light halo so
// that it stands out on any pixel. Every overlay reads the one current style.
struct OverlayStyle {
    double scale = 1.0;
    bool highContrast = false;

    friend bool operator==(const OverlayStyle&, const OverlayStyle&) = default;
};

struct OverlayColours {
    QColor step;       // the current step's own pixels
    QColor candidate;  // what a step chose between
    QColor chosen;     // what it chose
    QColor labelBack;  // behind the texts over the canvas
    QColor labelText;
};

const OverlayStyle& CurrentOverlayStyle();

// The application's font at `scale` times its size, for a window laid out
// larger.
QFont ScaledFont(double scale);
// Sets the style; every view that shows overlays paints again.
void SetOverlayStyle(const OverlayStyle& style);

// Tells the views that the style has changed.
class OverlayStyleSignals : public QObject {
    Q_OBJECT
  signals:
    void changed();
};
OverlayStyleSignals& OverlayStyleChanges();

// The colours of the current style.
OverlayColours CurrentOverlayColours();

// A line width or marker size, given in device pixels at the usual style on
// a screen of device pixel ratio 1, for the painter's device and the
// current style.
double OverlaySize(const QPainter& painter, double base);

// The colour of the halo under a line of `colour` in high contrast: black
// under a light colour, white under a dark one.
QColor HaloColour(const QColor& colour);

// Draws with `pen`: in high contrast first with the pen widened by a halo on
// each side, in the halo colour, then with the pen itself. `draw` is called
// once for each and draws with the painter's current pen.
template <class Draw>
void DrawWithHalo(QPainter& painter, const QPen& pen, Draw draw);

}  // namespace rastrel::ui

#include <QPainter>

namespace rastrel::ui {

template <class Draw>
void DrawWithHalo(QPainter& painter, const QPen& pen, Draw draw) {
    if (CurrentOverlayStyle().highContrast) {
        QPen halo = pen;
        halo.setStyle(Qt::SolidLine);
        halo.setColor(HaloColour(pen.color()));
        halo.setWidthF(pen.widthF() + 2 * OverlaySize(painter, 1.0));
        painter.setPen(halo);
        draw();
    }
    painter.setPen(pen);
    draw();
}

}  // namespace rastrel::ui
