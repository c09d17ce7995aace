#pragma once

#include <vector>

#include "canvas/RasterSurface.h"

namespace rastrel {

// Passes everything on to another surface and keeps a log of every pixel
// that was asked for, in order, on the canvas or not.
class RecordingSurface : public RasterSurface {
public:
    struct Point {
        float x, y;
        friend bool operator==(Point, Point) = default;
    };

    explicit RecordingSurface(RasterSurface& inner) : inner_(inner) {}

    const std::vector<Point>& Pixels() const { return pixels_; }
    void Forget() { pixels_.clear(); }

    int Width() const override { return inner_.Width(); }
    int Height() const override { return inner_.Height(); }
    void SetPixel(float x, float y, Rgb colour) override {
        pixels_.push_back({x, y});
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
    RasterSurface& inner_;
    std::vector<Point> pixels_;
};

}  // namespace rastrel
