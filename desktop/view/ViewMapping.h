#pragma once

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <cmath>

namespace rastrel::ui {

// Where the picture lands in the magnified view, all in device pixels: the
// picture pixel (i, j) fills the square of side `factor` whose top-left
// corner is (i * factor - scroll.x, j * factor - scroll.y). The Cartesian
// point (0, 0) is the picture pixel `origin`, and a Cartesian point (x, y)
// with fractions sits at (origin.x + x + 0.5, origin.y - y + 0.5) in picture
// units, so that a pixel's centre is its integer point.
struct ViewMapping {
    int factor = 1;
    QPoint scroll;
    QPoint origin;

    QRect BlockOf(QPoint pixel) const {
        return {pixel.x() * factor - scroll.x(), pixel.y() * factor - scroll.y(), factor, factor};
    }
    // A point in picture units (pixel (i, j) spans [i, i + 1) x [j, j + 1)).
    QPointF PictureToView(QPointF p) const {
        return {p.x() * factor - scroll.x(), p.y() * factor - scroll.y()};
    }
    QPointF ViewToPicture(QPointF v) const {
        return {(v.x() + scroll.x()) / factor, (v.y() + scroll.y()) / factor};
    }
    // The picture pixel under a view point.
    QPoint PixelAt(QPointF v) const {
        const QPointF p = ViewToPicture(v);
        return {static_cast<int>(std::floor(p.x())), static_cast<int>(std::floor(p.y()))};
    }
    QPointF CartesianToView(double x, double y) const {
        return PictureToView({origin.x() + x + 0.5, origin.y() - y + 0.5});
    }
    QPoint PixelToCartesian(QPoint pixel) const {
        return {pixel.x() - origin.x(), origin.y() - pixel.y()};
    }
    QPoint CartesianToPixel(int x, int y) const { return {origin.x() + x, origin.y() - y}; }
};

}  // namespace rastrel::ui
