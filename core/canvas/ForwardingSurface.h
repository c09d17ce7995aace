#pragma once

#include "canvas/RasterSurface.h"

namespace rastrel {

// Passes every canvas operation on to another surface. A surface that only
// wants to watch or log the pixels derives from it and overrides SetPixel.
class ForwardingSurface : public RasterSurface {
  public:
    explicit ForwardingSurface(RasterSurface& inner) : inner_(inner) {}

    int Width() const override { return inner_.Width(); }
    int Height() const override { return inner_.Height(); }
    void SetPixel(float x, float y, Rgb colour) override { inner_.SetPixel(x, y, colour); }
    void Line(float x1, float y1, float x2, float y2, Rgb colour) override {
        inner_.Line(x1, y1, x2, y2, colour);
    }
    void Clear() override { inner_.Clear(); }
    void SetBackColour(Rgb colour) override { inner_.SetBackColour(colour); }
    Rgb BackColour() const override { return inner_.BackColour(); }
    Rgb DrawColour() const override { return inner_.DrawColour(); }
    void SetDrawColour(Rgb colour) override { inner_.SetDrawColour(colour); }
    void Resize(int width, int height) override { inner_.Resize(width, height); }

  protected:
    RasterSurface& Inner() const { return inner_; }

  private:
    RasterSurface& inner_;
};

}  // namespace rastrel
