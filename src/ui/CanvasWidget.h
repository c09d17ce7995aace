#pragma once

#include <QWidget>

#include "canvas/QImageSurface.h"

namespace rastrel::ui {

// The canvas picArea: a widget over the picture the drawing code draws on.
// Drawing writes pixels into the picture; the widget shows it by copying it,
// one picture pixel to one device pixel. It handles no input.
class CanvasWidget : public QWidget {
    Q_OBJECT
public:
    explicit CanvasWidget(QWidget* parent = nullptr);

    QImageSurface& Surface() { return surface_; }
    const QImageSurface& Surface() const { return surface_; }

    // Gives the picture the widget's size in device pixels, at most the
    // screen's size. What was drawn keeps its place relative to the canvas centre (where the origin
    // moves to), as far as it fits; new area shows the background colour.
    void FitSurfaceToWidget();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImageSurface surface_{0, 0};
};

}  // namespace rastrel::ui
