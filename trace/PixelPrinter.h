#pragma once

#include "StandardOutput.h"
#include "canvas/ForwardingSurface.h"

namespace rastrel::trace {

// Passes everything on to another surface and prints every pixel asked for
// at once, on the canvas or not, as a Cartesian "x y" line about the origin,
// so that nothing is collected however many pixels a drawing plots. The
// pixels themselves reach the other surface only when it is `shown`: a
// canvas that no one sees need not be drawn on.
class PixelPrinter final : public ForwardingSurface {
  public:
    PixelPrinter(RasterSurface& inner, StandardOutput& out, float originX, float originY,
                 bool shown)
        : ForwardingSurface(inner), out_(out), originX_(originX), originY_(originY),
          shown_(shown) {}

    void SetPixel(float x, float y, Rgb colour) override {
        out_.AppendPixel(static_cast<int>(x - originX_), static_cast<int>(originY_ - y));
        if (shown_) Inner().SetPixel(x, y, colour);
    }

  private:
    StandardOutput& out_;
    float originX_, originY_;
    bool shown_;
};

}  // namespace rastrel::trace
