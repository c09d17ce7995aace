#pragma once

#include <vector>

#include "canvas/ForwardingSurface.h"

namespace rastrel {

// Passes everything on to another surface and keeps a log of every pixel
// that was asked for, in order, on the canvas or not.
class RecordingSurface : public ForwardingSurface {
public:
    struct Point {
        float x, y;
        friend bool operator==(Point, Point) = default;
    };

    explicit RecordingSurface(RasterSurface& inner) : ForwardingSurface(inner) {}

    const std::vector<Point>& Pixels() const { return pixels_; }
    void Forget() { pixels_.clear(); }

    void SetPixel(float x, float y, Rgb colour) override {
        pixels_.push_back({x, y});
        Inner().SetPixel(x, y, colour);
    }

private:
    std::vector<Point> pixels_;
};

}  // namespace rastrel
