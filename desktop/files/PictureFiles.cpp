#include "files/PictureFiles.h"

#include <QBuffer>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QSvgGenerator>

#include "view/CanvasOverlay.h"
#include "view/CanvasView.h"
#include "view/Magnification.h"

namespace rastrel::ui {

QImage ViewImage(const CanvasView& view) {
    // The view with the rulers beside it, when magnified.
    const QRect shown = view.viewport()->geometry();
    return const_cast<CanvasView&>(view).grab(QRect(QPoint(0, 0), shown.bottomRight())).toImage();
}

QByteArray PngBytes(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QRect SvgPixels(const CanvasView& view) {
    const QImageSurface& s = view.Surface();
    return PixelsIn(view.Mapping(), QRect(QPoint(0, 0), view.ViewSize()),
                    QSize(s.Width(), s.Height()));
}

namespace {

QColor ColourOf(Rgb c) { return {c.r, c.g, c.b}; }

// The grid: a line along the top and the left edge of every square, and
// closing lines along the bottom and the right.
void PaintGrid(QPainter& painter, QSize pixels, int factor) {
    QPainterPath grid;
    const int w = pixels.width() * factor, h = pixels.height() * factor;
    for (int i = 0; i <= pixels.width(); ++i) {
        grid.moveTo(i * factor, 0);
        grid.lineTo(i * factor, h);
    }
    for (int j = 0; j <= pixels.height(); ++j) {
        grid.moveTo(0, j * factor);
        grid.lineTo(w, j * factor);
    }
    QPen pen(kGridColour, 0.5);
    pen.setCapStyle(Qt::FlatCap);
    painter.strokePath(grid, pen);
}

}  // namespace

QByteArray ViewSvg(const CanvasView& view) {
    const QRect pixels = SvgPixels(view);
    const int f = view.Factor();
    const QSize area = pixels.size() * f;
    const ViewMapping shown = view.Mapping();
    const ViewMapping m{f, pixels.topLeft() * f, shown.origin};

    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setResolution(96);
    // Magnified, the rulers stand above and left of the pixels, as in the view.
    const RulerSizes rulers = f > 1 ? RulerThickness(QFontMetrics(QFont(), &svg)) : RulerSizes{};
    const QPoint corner(rulers.left, rulers.top);
    const QSize size = area + QSize(rulers.left, rulers.top);
    svg.setSize(size);
    svg.setViewBox(QRect(QPoint(0, 0), size));
    svg.setTitle("Rastrel canvas");

    const QImageSurface& surface = view.Surface();
    const Rgb back = surface.BackColour();
    QPainter painter(&svg);
    if (f > 1)
        PaintRulers(painter, m, QRect(corner, area), QSize(surface.Width(), surface.Height()));
    painter.translate(corner);
    painter.fillRect(QRect(QPoint(0, 0), area), ColourOf(back));
    for (int y = pixels.top(); y <= pixels.bottom(); ++y)
        for (int x = pixels.left(); x <= pixels.right(); ++x) {
            const Rgb c = surface.PixelAt(x, y);
            if (c != back) painter.fillRect(m.BlockOf(QPoint(x, y)), ColourOf(c));
        }
    if (view.GridShown() && f >= kGridFromFactor) PaintGrid(painter, pixels.size(), f);
    painter.setRenderHint(QPainter::Antialiasing);
    view.PaintOver(painter, m, QRect(QPoint(0, 0), area));
    painter.end();
    return bytes;
}

}  // namespace rastrel::ui
