/*
 * Runs a line or circle drawing against a canvas that stores no pixels and reports the smallest
 * box around those that landed on it. Both entry points hand Extent a callable that builds the
 * drawing object and runs it. Extent supplies the plot target, plotted pixels arrive through
 * SetPixel, and Box gives the result.
 */
#include "ui/DrawingExtent.h"

#include <algorithm>
#include <climits>

#include "canvas/GridSurface.h"
#include "canvas/Plotting.h"
#include "model/ComputationError.h"
#include "raster/CircleDraw.h"
#include "raster/LineDraw.h"

namespace rastrel::ui {

namespace {

// A canvas that only notes the box around the pixels set on it.
class ExtentSurface final : public RasterSurface {
  public:
    ExtentSurface(int width, int height) : width_(width), height_(height) {}

    int Width() const override { return width_; }
    int Height() const override { return height_; }
    void SetPixel(float x, float y, Rgb) override {
        const int px = PixelOf(x), py = PixelOf(y);
        // A pixel off the canvas is dropped before it can widen the box or set any_.
        if (px < 0 || py < 0 || px >= width_ || py >= height_) return;
        box_.left = std::min(box_.left, px);
        box_.top = std::min(box_.top, py);
        box_.right = std::max(box_.right, px);
        box_.bottom = std::max(box_.bottom, py);
        any_ = true;
    }
    void Line(float, float, float, float, Rgb) override {}
    void Clear() override {}
    void SetBackColour(Rgb) override {}
    Rgb BackColour() const override { return kCanvasGrey; }
    Rgb DrawColour() const override { return kBlack; }
    void SetDrawColour(Rgb) override {}
    void Resize(int, int) override {}

    // Without any_, a drawing that plots nothing would hand out the inverted starting box.
    std::optional<PixelBox> Box() const { return any_ ? std::optional(box_) : std::nullopt; }

  private:
    int width_, height_;
    // Starts inverted so that the first pixel replaces all four edges: (3, 7) gives left 3, top 7,
    // right 3, bottom 7.
    PixelBox box_{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
    bool any_ = false;
};

template <class Draw>
std::optional<PixelBox> Extent(DrawingParams& params, int width, int height, Draw draw) {
    ExtentSurface surface(width, height);
    // Other exception types pass through to the caller.
    try {
        draw(PlotTarget{params, surface});
    } catch (const ComputationError&) {
        // what was plotted before the failure counts
    }
    return surface.Box();
}

}  // namespace

std::optional<PixelBox> LineExtent(DrawingParams params, int width, int height) {
    return Extent(params, width, height, [](PlotTarget t) {
        LineDraw lines(t, [] {});
        DrawLine(lines);
    });
}

std::optional<PixelBox> CircleExtent(DrawingParams params, int width, int height) {
    return Extent(params, width, height, [](PlotTarget t) {
        CircleDraw circles(t);
        DrawCircle(circles);
    });
}

}  // namespace rastrel::ui
