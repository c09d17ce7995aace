#include "view/CanvasView.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "view/CanvasAccessible.h"
#include "view/CanvasOverlay.h"
#include "inspect/Magnification.h"
#include "view/MagnifiedImage.h"
#include "view/OverlayStyle.h"

namespace rastrel::ui {

// A ruler beside the view, in the view's margin: each paints the rulers
// about where the view starts, and shows the part that falls on it.
class CanvasView::Ruler final : public QWidget {
  public:
    explicit Ruler(CanvasView& view) : QWidget(&view), view_(view) {
        setAttribute(Qt::WA_OpaquePaintEvent);
        hide();
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const qreal r = devicePixelRatioF();
        painter.scale(1 / r, 1 / r);
        painter.setFont(view_.DeviceFont());
        // This ruler's own part of both: the other's ticks and labels are skipped.
        const QRect own = QRectF(QPointF(0, 0), QSizeF(size()) * r).toAlignedRect();
        painter.setClipRect(own);
        painter.fillRect(own, kRulerBack);
        const QPoint viewAt = ((view_.viewport()->geometry().topLeft() - geometry().topLeft()) * r);
        const QImageSurface& s = view_.Surface();
        PaintRulers(painter, view_.Mapping(), QRect(viewAt, view_.ViewSize()),
                    QSize(s.Width(), s.Height()), view_.hovered_);
    }

  private:
    CanvasView& view_;
};

CanvasView::CanvasView(QWidget* parent) : QAbstractScrollArea(parent) {
    InstallCanvasAccessible();
    rulerTop_ = new Ruler(*this);
    rulerTop_->setObjectName("rulerTop");
    rulerLeft_ = new Ruler(*this);
    rulerLeft_->setObjectName("rulerLeft");
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::StrongFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setMouseTracking(true);
    // Around a picture smaller than the view, a neutral grey.
    QPalette p = viewport()->palette();
    p.setColor(QPalette::Window, QColor(160, 160, 160));
    viewport()->setPalette(p);
    connect(&OverlayStyleChanges(), &OverlayStyleSignals::changed, viewport(),
            qOverload<>(&QWidget::update));
}

qreal CanvasView::Ratio() const { return viewport()->devicePixelRatioF(); }

QFont CanvasView::DeviceFont() const {
    QFont f = font();
    if (Ratio() != 1.0) f.setPointSizeF(f.pointSizeF() * Ratio());
    return f;
}

QMargins CanvasView::RulerMargins(int factor) const {
    if (factor <= 1) return {};
    const RulerSizes device = RulerThickness(QFontMetrics(DeviceFont()));
    const qreal r = Ratio();
    return {static_cast<int>(std::ceil(device.left / r)),
            static_cast<int>(std::ceil(device.top / r)), 0, 0};
}

void CanvasView::PlaceRulers(int factor) {
    rulersFor_ = factor;  // the margins' own resize of the view comes back here
    const QMargins m = RulerMargins(factor);
    if (viewportMargins() != m) setViewportMargins(m);
    const QRect v = viewport()->geometry();
    rulerTop_->setGeometry(v.left() - m.left(), v.top() - m.top(), m.left() + v.width(), m.top());
    rulerLeft_->setGeometry(v.left() - m.left(), v.top(), m.left(), v.height());
    rulerTop_->setVisible(factor > 1);
    rulerLeft_->setVisible(factor > 1);
    UpdateRulers();
}

void CanvasView::SetHovered(std::optional<QPoint> pixel) {
    if (pixel == hovered_) return;
    hovered_ = pixel;
    UpdateRulers();  // the band that follows the cursor
}

void CanvasView::UpdateRulers() {
    rulerTop_->update();
    rulerLeft_->update();
}

QSize CanvasView::ViewSizeAt(int factor) const {
    const QMargins now = viewportMargins(), then = RulerMargins(factor);
    const QSize more(now.left() - then.left(), now.top() - then.top());
    return ViewSize() + QSize(qRound(more.width() * Ratio()), qRound(more.height() * Ratio()));
}

QPointF CanvasView::DevicePoint(QPointF logical) const { return logical * Ratio(); }

QSize CanvasView::ViewSize() const {
    const qreal r = Ratio();
    return {qRound(viewport()->width() * r), qRound(viewport()->height() * r)};
}

ViewMapping CanvasView::Mapping() const {
    return {factor_, QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value()), origin_};
}

void CanvasView::SetPictureSize(QSize size) {
    // Never larger than the screen, whatever size the view is given.
    if (const QScreen* s = screen()) size = size.boundedTo(s->geometry().size() * Ratio());
    if (size.width() == surface_.Width() && size.height() == surface_.Height()) return;
    // A second owner of the old pixels, not a copy of them: a new size gives
    // the surface new storage, and the old stays as it was for this owner.
    const QImage before = surface_.Image();
    surface_.Resize(size.width(), size.height());
    surface_.Clear();
    // The origin sits at the pixel (W / 2, H / 2), rounded down: move the
    // picture by as much as that pixel moves, row by row, as far as it lands.
    const int dx = surface_.Width() / 2 - before.width() / 2;
    const int dy = surface_.Height() / 2 - before.height() / 2;
    const GridSurface::Memory m = surface_.PixelMemory();
    const int x0 = std::max(0, -dx), x1 = std::min(before.width(), m.width - dx);
    const int y0 = std::max(0, -dy), y1 = std::min(before.height(), m.height - dy);
    for (int y = y0; x0 < x1 && y < y1; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(before.constScanLine(y));
        std::copy(row + x0, row + x1, m.bits + (y + dy) * m.stride + x0 + dx);
    }
    UpdateScrollBars();
    viewport()->update();
    UpdateRulers();
}

void CanvasView::SetOriginPixel(QPoint origin) {
    if (origin == origin_) return;
    origin_ = origin;
    viewport()->update();
    UpdateRulers();
}

QPointF CanvasView::ViewCentre() const {
    const QSize v = ViewSize();
    return Mapping().ViewToPicture(QPointF(v.width() / 2.0, v.height() / 2.0));
}

void CanvasView::ZoomKeepingCentre(int factor) {
    const QSize v = ViewSize();
    ApplyFactor(factor, ViewCentre(), QPointF(v.width() / 2.0, v.height() / 2.0), true);
}

void CanvasView::ZoomAbout(int factor, QPointF viewPoint) {
    ApplyFactor(factor, Mapping().ViewToPicture(viewPoint), viewPoint, false);
}

void CanvasView::ApplyFactor(int factor, QPointF picturePoint, QPointF viewPoint, bool toCentre) {
    factor = std::clamp(factor, rastrel::inspect::kZoomFactors.front(), rastrel::inspect::kZoomFactors.back());
    if (beforeZoom) beforeZoom(factor);
    // The rulers come or go before the factor changes, so that the view
    // keeps its centre as it narrows; a point under the cursor moves with
    // the view's corner.
    const QMargins before = viewportMargins();
    PlaceRulers(factor);
    const QMargins after = viewportMargins();
    if (!toCentre)
        viewPoint -= QPointF(after.left() - before.left(), after.top() - before.top()) * Ratio();
    const bool changed = factor != factor_;
    factor_ = factor;
    UpdateScrollBars();
    if (toCentre) {
        const QSize v = ViewSize();  // the scroll bars may have taken room
        viewPoint = QPointF(v.width() / 2.0, v.height() / 2.0);
    }
    ScrollTo(picturePoint * factor - viewPoint);
    viewport()->update();
    UpdateRulers();
    if (changed) emit factorChanged(factor);
}

void CanvasView::CentreOn(QPointF picturePoint) {
    const QSize v = ViewSize();
    ScrollTo(picturePoint * factor_ - QPointF(v.width() / 2.0, v.height() / 2.0));
}

void CanvasView::ScrollTo(QPointF topLeft) {
    horizontalScrollBar()->setValue(static_cast<int>(std::lround(topLeft.x())));
    verticalScrollBar()->setValue(static_cast<int>(std::lround(topLeft.y())));
}

void CanvasView::UpdateScrollBars() {
    // Showing or hiding a scroll bar lays the view out again, which may call
    // back here; the outer call finishes the job.
    if (updatingBars_) return;
    updatingBars_ = true;
    const qreal r = Ratio();
    const long long w = static_cast<long long>(surface_.Width()) * factor_;
    const long long h = static_cast<long long>(surface_.Height()) * factor_;
    // Which scroll bars the magnified picture needs, decided here and now
    // (not later, as the scroll area would), so that the view has its final
    // size as soon as the factor is set.
    const QSize whole = (size() - QSize(2 * frameWidth(), 2 * frameWidth())) * r;
    const int across = qRound(verticalScrollBar()->sizeHint().width() * r);
    const int down = qRound(horizontalScrollBar()->sizeHint().height() * r);
    bool needH = w > whole.width();
    bool needV = h > whole.height();
    if (needH && !needV) needV = h > whole.height() - down;
    if (needV && !needH) needH = w > whole.width() - across;
    const auto policy = [](bool need) {
        return need ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff;
    };
    if (horizontalScrollBarPolicy() != policy(needH)) setHorizontalScrollBarPolicy(policy(needH));
    if (verticalScrollBarPolicy() != policy(needV)) setVerticalScrollBarPolicy(policy(needV));

    const QSize v = ViewSize();
    const auto range = [](long long content, int view) {
        return static_cast<int>(std::clamp<long long>(content - view, 0, 1 << 30));
    };
    horizontalScrollBar()->setRange(0, range(w, v.width()));
    verticalScrollBar()->setRange(0, range(h, v.height()));
    horizontalScrollBar()->setPageStep(std::max(1, v.width()));
    verticalScrollBar()->setPageStep(std::max(1, v.height()));
    horizontalScrollBar()->setSingleStep(std::max(factor_, 20));
    verticalScrollBar()->setSingleStep(std::max(factor_, 20));
    updatingBars_ = false;
}

void CanvasView::SetShowGrid(bool on) {
    showGrid_ = on;
    viewport()->update();
}

void CanvasView::SetShowExactShape(bool on) {
    showExact_ = on;
    viewport()->update();
}

void CanvasView::SetExactShape(std::optional<ExactShape> shape) {
    exact_ = shape;
    viewport()->update();
}

void CanvasView::SetOverlay(Overlay overlay) {
    overlay_ = std::move(overlay);
    viewport()->update();
}

void CanvasView::UpdatePicture() { viewport()->update(); }

void CanvasView::UpdatePicturePixels(const QRect& pixels) {
    if (pixels.isEmpty()) return;
    const ViewMapping m = Mapping();
    const QRect device = m.BlockOf(pixels.topLeft()).united(m.BlockOf(pixels.bottomRight()));
    const qreal r = Ratio();
    viewport()->update(
        QRectF(device.x() / r, device.y() / r, device.width() / r, device.height() / r)
            .toAlignedRect()
            .adjusted(-1, -1, 1, 1));
}

void CanvasView::PaintPicture(QPainter& painter, const ViewMapping& m, const QRect& exposed) {
    const QImage& image = surface_.Image();
    if (m.factor == 1) {
        // Room beyond a picture held to the screen's size shows the background.
        const Rgb back = surface_.BackColour();
        const QColor outside(back.r, back.g, back.b);
        // One picture pixel per device pixel: the picture as it is.
        const QRect pixels = PixelsIn(m, exposed, image.size());
        QRegion rest(exposed);
        if (!pixels.isEmpty()) {
            const QRect target(m.BlockOf(pixels.topLeft()).topLeft(), pixels.size());
            painter.drawImage(target, image, pixels);
            rest -= target;
        }
        for (const QRect& r : rest) painter.fillRect(r, outside);
        return;
    }
    const QColor outside = viewport()->palette().color(QPalette::Window);
    RenderMagnified(image, m, exposed, showGrid_ && m.factor >= rastrel::inspect::kGridFromFactor,
                    showGrid_ && m.factor >= rastrel::inspect::kDotsFromFactor, outside.rgb(), frame_);
    painter.drawImage(exposed.topLeft(), frame_);
}

void CanvasView::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    const qreal r = Ratio();
    if (r != 1.0) {
        // The painter works in device pixels; its texts keep their size in points.
        painter.scale(1 / r, 1 / r);
        QFont f = painter.font();
        f.setPointSizeF(f.pointSizeF() * r);
        painter.setFont(f);
    }
    const QRect exposed = QRectF(event->rect().x() * r, event->rect().y() * r,
                                 event->rect().width() * r, event->rect().height() * r)
                              .toAlignedRect();
    painter.setClipRect(exposed);
    const ViewMapping m = Mapping();
    PaintPicture(painter, m, exposed);
    PaintOver(painter, m, exposed);
}

void CanvasView::PaintOver(QPainter& painter, const ViewMapping& m, const QRect& exposed) const {
    if (m.factor > 1 && showExact_ && exact_)
        PaintExactShape(painter, m, exposed, *exact_,
                        ContrastingColour(surface_.BackColour(), surface_.DrawColour()));
    if (overlay_) overlay_(painter, m, exposed);
}

void CanvasView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    PlaceRulers(rulersFor_);
    UpdateScrollBars();
}

void CanvasView::changeEvent(QEvent* event) {
    QAbstractScrollArea::changeEvent(event);
    // A larger font (presenting) takes wider rulers.
    if (event->type() == QEvent::FontChange) PlaceRulers(rulersFor_);
}

void CanvasView::scrollContentsBy(int, int) {
    // The overlays may reach beyond what scrolls in: paint the whole view
    // again, and the rulers with it.
    viewport()->update();
    UpdateRulers();
}

void CanvasView::wheelEvent(QWheelEvent* event) {
    if (event->modifiers().testFlag(Qt::ControlModifier)) {
        const int notches = event->angleDelta().y() / 120;
        if (notches != 0) {
            int f = factor_;
            for (int i = 0; i < std::abs(notches); ++i)
                f = notches > 0 ? rastrel::inspect::NextZoomFactor(f) : rastrel::inspect::PreviousZoomFactor(f);
            ZoomAbout(f, DevicePoint(event->position()));
        }
        event->accept();
        return;
    }
    QAbstractScrollArea::wheelEvent(event);
}

void CanvasView::mousePressEvent(QMouseEvent* event) {
    const QPointF at = DevicePoint(event->position());
    if (event->button() == Qt::MiddleButton) {
        panFrom_ = at;
        panScroll_ = Mapping().scroll;
        viewport()->setCursor(Qt::ClosedHandCursor);
        event->accept();
        return;
    }
    if (event->button() == Qt::LeftButton) {
        const QPoint pixel = Mapping().PixelAt(at);
        if (QRect(0, 0, surface_.Width(), surface_.Height()).contains(pixel))
            emit pixelClicked(pixel);
    }
    QAbstractScrollArea::mousePressEvent(event);
}

void CanvasView::mouseMoveEvent(QMouseEvent* event) {
    const QPointF at = DevicePoint(event->position());
    if (panFrom_) {
        ScrollTo(QPointF(panScroll_) - (at - *panFrom_));
        event->accept();
        return;
    }
    const QPoint pixel = Mapping().PixelAt(at);
    const bool onPicture = QRect(0, 0, surface_.Width(), surface_.Height()).contains(pixel);
    SetHovered(onPicture ? std::optional(pixel) : std::nullopt);
    if (onPicture)
        emit hovered(pixel);
    else
        emit hoverLeft();
    QAbstractScrollArea::mouseMoveEvent(event);
}

void CanvasView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::MiddleButton && panFrom_) {
        panFrom_.reset();
        viewport()->unsetCursor();
        event->accept();
        return;
    }
    QAbstractScrollArea::mouseReleaseEvent(event);
}

bool CanvasView::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::Leave) {
        SetHovered(std::nullopt);
        emit hoverLeft();
    }
    if (event->type() == QEvent::Resize && !keepingCentre_) {
        // The view got more or less room (the status bar, the steps panel):
        // the picture point at its centre stays there, as far as the picture
        // reaches, so that what was in sight stays in sight.
        keepingCentre_ = true;
        const QSizeF old = QSizeF(static_cast<QResizeEvent*>(event)->oldSize()) * Ratio();
        const QPointF centre =
            old.isValid() ? Mapping().ViewToPicture(QPointF(old.width() / 2.0, old.height() / 2.0))
                          : ViewCentre();
        UpdateScrollBars();
        CentreOn(centre);
        keepingCentre_ = false;
    }
    return QAbstractScrollArea::viewportEvent(event);
}

}  // namespace rastrel::ui
