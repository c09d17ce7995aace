#include "canvas/LoggingSurface.h"

#include <cmath>

namespace rastrel {

LoggingSurface::LoggingSurface(GridSurface& canvas, std::vector<PixelWrite>& log, float originX,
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
    LogWrite(log_, canvas_.PixelMemory(), originPixelX_ + dx, originPixelY_ - dy, dx, dy);
    canvas_.SetPixel(x, y, colour);
}

}  // namespace rastrel
