#pragma once

#include <cstdio>

#include "canvas/RasterSurface.h"

namespace rastrel::trace {

// Passes everything on to another surface and prints every pixel asked for
// at once, on the canvas or not, as a Cartesian "x y" line about the origin,
// so that nothing is collected however many pixels a drawing plots.
class PixelPrinter final : public RasterSurface {
  public:
    PixelPrinter(RasterSurface& inner, std::FILE* out, float originX, float originY)
        : inner_(inner), out_(out), originX_(originX), originY_(originY) {}

    int Width() const override { return inner_.Width(); }
    int Height() const override { return inner_.Height(); }
    void SetPixel(float x, float y, Rgb colour) override {
        Print(x, y);
        inner_.SetPixel(x, y, colour);
    }
    void Line(float x1, float y1, float x2, float y2, Rgb colour) override {
        inner_.Line(x1, y1, x2, y2, colour);
    }
    void Clear() override { inner_.Clear(); }
    void SetBackColour(Rgb colour) override { inner_.SetBackColour(colour); }
    Rgb BackColour() const override { return inner_.BackColour(); }
    Rgb DrawColour() const override { return inner_.DrawColour(); }
    void SetDrawColour(Rgb colour) override { inner_.SetDrawColour(colour); }
    void Resize(int width, int height) override { inner_.Resize(width, height); }

  private:
    void Print(float x, float y);

    RasterSurface& inner_;
    std::FILE* out_;
    float originX_, originY_;
};

}  // namespace rastrel::trace
