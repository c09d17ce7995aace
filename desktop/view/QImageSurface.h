#pragma once

#include <QImage>

#include "canvas/GridSurface.h"

namespace rastrel {

// The canvas kept in a QImage: drawing writes straight into the image's
// pixels; a widget shows it by copying the image.
class QImageSurface : public GridSurface {
public:
    QImageSurface(int width, int height) { Resize(width, height); }
    void Resize(int width, int height) override;

    // The picture. Hand it out only as a const reference: a second owner
    // would make the image copy itself away from the pixels drawn on.
    const QImage& Image() const { return image_; }
    // A copy of the picture that later drawing leaves alone.
    QImage Snapshot() const { return image_.copy(); }

private:
    QImage image_;
};

}  // namespace rastrel
