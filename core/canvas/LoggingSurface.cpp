#include "canvas/LoggingSurface.h"

#include <cmath>

namespace rastrel {

LoggingSurface::LoggingSurface(GridSurface& canvas, DrawingLog& log, float originX,
                               float originY)
    : ForwardingSurface(canvas),
      canvas_(canvas),
      log_(log),
      originX_(originX),
      originY_(originY),
      originPixelX_(static_cast<int>(std::floor(originX))),
      originPixelY_(static_cast<int>(std::floor(originY))) {}

void LoggingSurface::SetPixel(float x, float y, Rgb colour) {
    // The offset comes back exactly, so the pixel is the origin's plus it.
    const auto dx = static_cast<std::int16_t>(x - originX_);
    const auto dy = static_cast<std::int16_t>(originY_ - y);
    PixelWrite& w = log_.recent.emplace_back();
    w.canvasX = originPixelX_ + dx;
    w.canvasY = originPixelY_ - dy;
    w.x = dx;
    w.y = dy;
    ++log_.writes;
    // The canvas stores the pixel itself (whoever derives from it sees the
    // write); the log notes the colour it replaces when that differs.
    NoteReplaced(log_, canvas_.PixelMemory(), w.canvasX, w.canvasY, colour.Pixel());
    canvas_.SetPixel(x, y, colour);
}

}  // namespace rastrel
