#pragma once

#include <QAbstractScrollArea>
#include <QMargins>
#include <functional>
#include <optional>

#include "view/QImageSurface.h"
#include "view/ExactShape.h"
#include "view/ViewMapping.h"

namespace rastrel::ui {

// The canvas picArea: a view over the picture the drawing code draws on.
// Drawing writes pixels into the picture; the view shows it magnified by a
// whole factor, nearest neighbour, one picture pixel to factor x factor
// device pixels, and pans over it when it does not fit. Zooming and panning
// never touch the picture. When magnified it draws over the pixels the grid
// of pixel boundaries (from 8), a dot at each pixel's centre (from 16) and
// the exact shape of the last drawing, and then whatever overlay its owner
// paints; rulers along its top and left edges, outside the pixels, name the
// columns and rows.
class CanvasView : public QAbstractScrollArea {
    Q_OBJECT
  public:
    // Paints over the view: the painter works in device pixels of the view,
    // clipped to the exposed rectangle.
    using Overlay = std::function<void(QPainter&, const ViewMapping&, const QRect& exposed)>;

    explicit CanvasView(QWidget* parent = nullptr);

    QImageSurface& Surface() { return surface_; }
    const QImageSurface& Surface() const { return surface_; }

    // New picture size in pixels, at most the screen's size in device
    // pixels. What was drawn keeps its place relative to
    // the canvas centre (where the origin moves to), as far as it fits; new
    // area shows the background colour.
    void SetPictureSize(QSize size);
    // The picture pixel of the Cartesian origin.
    void SetOriginPixel(QPoint origin);

    int Factor() const { return factor_; }
    ViewMapping Mapping() const;
    // The size of the visible area in device pixels.
    QSize ViewSize() const;
    // What it would be at a factor: magnified, the rulers take their room.
    QSize ViewSizeAt(int factor) const;
    // The picture point (in picture units) at the centre of the view.
    QPointF ViewCentre() const;
    // Magnifies by `factor` keeping the picture point at the view's centre
    // there; ZoomAbout keeps the one under a view point (device pixels).
    void ZoomKeepingCentre(int factor);
    void ZoomAbout(int factor, QPointF viewPoint);
    // Puts the picture point (picture units) at the view's centre, as far as
    // the picture reaches.
    void CentreOn(QPointF picturePoint);
    // Called with the new factor before a zoom takes effect, while the point
    // to keep is already known: the owner may change the room the view has.
    std::function<void(int)> beforeZoom;

    void SetShowGrid(bool on);
    void SetShowExactShape(bool on);
    void SetExactShape(std::optional<ExactShape> shape);
    void SetOverlay(Overlay overlay);
    bool GridShown() const { return showGrid_; }
    // Paints what the view draws over its pixels (the exact shape and the
    // overlay) for a mapping, onto any painter.
    void PaintOver(QPainter& painter, const ViewMapping& m, const QRect& exposed) const;
    // The room the rulers take beside the view at a factor, in points: none
    // at 1, where there are no ticks.
    QMargins RulerMargins(int factor) const;

    // Shows the picture again after drawing: all of it, or only the view
    // area over a rectangle of picture pixels.
    void UpdatePicture();
    void UpdatePicturePixels(const QRect& pixels);

  signals:
    // The picture pixel under the mouse, when there is one.
    void hovered(QPoint pixel);
    void hoverLeft();
    // A left click on a picture pixel.
    void pixelClicked(QPoint pixel);
    void factorChanged(int factor);

  protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool viewportEvent(QEvent* event) override;

  private:
    class Ruler;
    qreal Ratio() const;
    // The widget's font at the size that paints it in device pixels.
    QFont DeviceFont() const;
    // Gives the rulers their room and their places for a factor.
    void PlaceRulers(int factor);
    void UpdateRulers();
    void SetHovered(std::optional<QPoint> pixel);
    QPointF DevicePoint(QPointF logical) const;
    void ApplyFactor(int factor, QPointF picturePoint, QPointF viewPoint, bool toCentre);
    void UpdateScrollBars();
    void ScrollTo(QPointF topLeft);
    void PaintPicture(QPainter& painter, const ViewMapping& m, const QRect& exposed);

    QImageSurface surface_{0, 0};
    QImage frame_;  // the magnified view, rendered before it is shown
    int factor_ = 1;
    bool updatingBars_ = false;
    bool keepingCentre_ = false;
    QPoint origin_;
    bool showGrid_ = true;
    bool showExact_ = true;
    std::optional<ExactShape> exact_;
    Overlay overlay_;
    std::optional<QPointF> panFrom_;  // where a middle-button drag started (device pixels)
    QPoint panScroll_;                // the scroll position when it started
    Ruler* rulerTop_ = nullptr;       // along the top, with the corner
    Ruler* rulerLeft_ = nullptr;
    int rulersFor_ = 1;  // the factor the rulers have their room for
    std::optional<QPoint> hovered_;  // the picture pixel under the cursor
};

}  // namespace rastrel::ui
