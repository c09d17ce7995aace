/*
 * Replaces the image behind a drawing surface when its size changes.
 */
#include "view/QImageSurface.h"

#include <algorithm>

namespace rastrel {

void QImageSurface::Resize(int width, int height) {
    width = std::max(width, 0);
    height = std::max(height, 0);
    if (!image_.isNull() && width == Width() && height == Height()) return;
    QImage next(width, height, QImage::Format_RGB32);
    if (next.isNull()) next = QImage();  // zero size, or no memory for it
    // The old image is still alive during this call; the row length is passed in pixels of four
    // bytes.
    MoveTo(reinterpret_cast<std::uint32_t*>(next.bits()), next.width(), next.height(),
           next.bytesPerLine() / 4);
    image_ = std::move(next);
}

}  // namespace rastrel
