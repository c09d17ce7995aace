#include "files/PictureFiles.h"

#include <QBuffer>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QSvgGenerator>

#include "files/PixelBlocks.h"
#include "view/CanvasOverlay.h"
#include "view/CanvasView.h"
#include "inspect/Magnification.h"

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

SvgParts SvgPartsOf(const CanvasView& view) {
    const QRect pixels = SvgPixels(view);
    const int f = view.Factor();
    const QSize area = pixels.size() * f;
    const ViewMapping shown = view.Mapping();
    const ViewMapping m{f, pixels.topLeft() * f, shown.origin};
    SvgParts parts{view.Surface().Image().copy(pixels), view.Surface().BackColour(), f, {}, {}};

    QBuffer buffer(&parts.over);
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
    QPainter painter(&svg);
    const QImageSurface& surface = view.Surface();
    if (f > 1)
        PaintRulers(painter, m, QRect(corner, area), QSize(surface.Width(), surface.Height()));
    painter.translate(corner);
    parts.corner = corner;
    if (view.GridShown() && f >= rastrel::inspect::kGridFromFactor) PaintGrid(painter, pixels.size(), f);
    painter.setRenderHint(QPainter::Antialiasing);
    view.PaintOver(painter, m, QRect(QPoint(0, 0), area));
    painter.end();
    return parts;
}

QByteArray SvgOf(const SvgParts& parts) {
    QByteArray layer = PixelLayerSvg(parts.pixels, parts.back.Pixel() & 0xffffffu, parts.factor);
    if (!parts.corner.isNull())  // beside the rulers
        layer = QStringLiteral("<g transform=\"translate(%1,%2)\">\n")
                    .arg(parts.corner.x())
                    .arg(parts.corner.y())
                    .toUtf8() +
                layer + "</g>\n";
    // The pixels go first, under everything the painter drew: right after the
    // definitions, or else right after the opening tag.
    QByteArray out = parts.over;
    qsizetype at = out.indexOf("</defs>");
    if (at >= 0) {
        at += 7;
    } else {
        at = out.indexOf("<svg");
        at = at >= 0 ? out.indexOf('>', at) + 1 : 0;
    }
    if (at < out.size() && out[at] == '\n') ++at;
    out.insert(at, layer);
    return out;
}

QByteArray ViewSvg(const CanvasView& view) { return SvgOf(SvgPartsOf(view)); }

}  // namespace rastrel::ui
