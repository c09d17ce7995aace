#include "ui/CanvasWidget.h"

#include <QPainter>
#include <QScreen>

namespace rastrel::ui {

CanvasWidget::CanvasWidget(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CanvasWidget::FitSurfaceToWidget() {
    const qreal ratio = devicePixelRatioF();
    QSize size(qRound(width() * ratio), qRound(height() * ratio));
    // Never larger than the screen, whatever size the widget is given.
    if (const QScreen* s = screen()) size = size.boundedTo(s->geometry().size() * ratio);
    const int w = size.width();
    const int h = size.height();
    if (w == surface_.Width() && h == surface_.Height()) return;
    const QImage before = surface_.Snapshot();
    surface_.Resize(w, h);
    surface_.Clear();
    // The origin sits at the pixel (W / 2, H / 2), rounded down: move the
    // picture by as much as that pixel moves.
    const int dx = surface_.Width() / 2 - before.width() / 2;
    const int dy = surface_.Height() / 2 - before.height() / 2;
    for (int y = 0; y < before.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(before.constScanLine(y));
        for (int x = 0; x < before.width(); ++x)
            surface_.SetPixel(static_cast<float>(x + dx), static_cast<float>(y + dy), Rgb::FromPixel(row[x]));
    }
}

void CanvasWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QImage& image = surface_.Image();
    if (image.isNull()) return;
    const qreal ratio = devicePixelRatioF();
    const QRectF shown(0, 0, image.width() / ratio, image.height() / ratio);
    painter.drawImage(shown, image);
    // Room beyond a picture held to the screen's size shows the background.
    const Rgb back = surface_.BackColour();
    const QColor backColour(back.r, back.g, back.b);
    painter.fillRect(QRectF(shown.right(), 0, width() - shown.right(), height()), backColour);
    painter.fillRect(QRectF(0, shown.bottom(), shown.width(), height() - shown.bottom()),
                     backColour);
}

}  // namespace rastrel::ui
