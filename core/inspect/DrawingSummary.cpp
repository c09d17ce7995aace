/*
 * Runs a real drawing against a surface that counts pixels instead of showing them, then puts the
 * outcome into a sentence. FootprintOf gives Draw a copy of the parameters and a fresh
 * CountingSurface, which gathers its tally in SetPixel and hands it over through Result.
 * DescribeDrawing joins that footprint to a description made from the caller's own parameters, so
 * the sentence shows the values from before the drawing.
 */
#include "inspect/DrawingSummary.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "canvas/GridSurface.h"
#include "canvas/Plotting.h"
#include "canvas/RasterSurface.h"
#include "draw/Draw.h"
#include "model/ComputationError.h"
#include "model/ShownText.h"

namespace rastrel::inspect {
namespace {

// Counts the different canvas pixels set and keeps the box around them,
// and whether any point fell off the canvas. Not a grid, so every pixel
// comes through SetPixel.
class CountingSurface final : public RasterSurface {
  public:
    // One byte per canvas pixel, all zero at first. The product is taken in size_t to stay clear
    // of int overflow, and neither size may be negative, as the cast would make it huge.
    CountingSurface(int width, int height)
        : width_(width),
          height_(height),
          set_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {}

    int Width() const override { return width_; }
    int Height() const override { return height_; }
    void SetPixel(float x, float y, Rgb) override {
        const int px = PixelOf(x), py = PixelOf(y);
        // Has to come before the index is formed, since a negative coordinate would wrap to a huge
        // one. A point off the canvas raises the flag and is not counted.
        if (px < 0 || py < 0 || px >= width_ || py >= height_) {
            offCanvas_ = true;
            return;
        }
        // Row by row: on a canvas 100 wide, pixel (3, 2) sits at 203.
        const auto at = static_cast<std::size_t>(py) * static_cast<std::size_t>(width_) +
                        static_cast<std::size_t>(px);
        if (set_[at]) return;
        set_[at] = 1;
        ++count_;
        // The first pixel replaces the default box; growing that box instead would pull the corner
        // (0, 0) into the result.
        box_ = count_ == 1 ? PixelBox{px, py, px, py}
                           : PixelBox{std::min(box_.left, px), std::min(box_.top, py),
                                      std::max(box_.right, px), std::max(box_.bottom, py)};
    }
    // These overrides leave the tally alone. Even Clear keeps what was counted, so one surface
    // serves one drawing.
    void Line(float, float, float, float, Rgb) override {}
    void Clear() override {}
    void SetBackColour(Rgb) override {}
    Rgb BackColour() const override { return {}; }
    Rgb DrawColour() const override { return {}; }
    void SetDrawColour(Rgb) override {}
    void Resize(int, int) override {}

    Footprint Result() const {
        Footprint f;
        f.pixels = count_;
        if (count_ > 0) f.box = box_;
        f.offCanvas = offCanvas_;
        return f;
    }

  private:
    int width_, height_;
    std::vector<std::uint8_t> set_;
    std::size_t count_ = 0;
    PixelBox box_;
    bool offCanvas_ = false;
};

std::string Point(const VariantValue& x, const VariantValue& y) {
    std::string s = "(";
    s += ShortenForMessage(ToText(x));
    s += ", ";
    s += ShortenForMessage(ToText(y));
    return s += ')';
}

std::string What(Shape shape, const DrawingParams& p) {
    std::string s;
    if (shape == Shape::Circle) {
        s = "circle, radius " + std::to_string(p.Radius) + " about " + Point(p.X0, p.Y0);
    } else {
        // Y1 is wrapped as a VariantValue so that it goes through the same text conversion as the
        // other three coordinates.
        s = "line from " + Point(p.X0, p.Y0) + " to " + Point(p.X1, VariantValue::Int16(p.Y1)) +
            ", " + p.LineAlgo;
    }
    if (p.Thickness > 1) s += ", " + p.PenPrimitive + " " + std::to_string(p.Thickness) + " wide";
    return s;
}

}  // namespace

Footprint FootprintOf(Shape shape, const DrawingParams& params, int canvasWidth,
                      int canvasHeight) {
    DrawingParams copy = params;
    CountingSurface counting(canvasWidth, canvasHeight);
    const PlotTarget target{copy, counting};
    std::optional<std::string> failure;
    // A ComputationError ends up as text in the footprint; other exceptions pass through to the
    // caller. The tally is read after the catch, so pixels set before the failure still count.
    try {
        Draw(shape, target);
    } catch (const ComputationError& e) {
        failure = e.what();
    }
    Footprint f = counting.Result();
    f.failure = std::move(failure);
    return f;
}

std::string DescribeDrawing(Shape shape, const DrawingParams& params, int canvasWidth,
                            int canvasHeight) {
    const Footprint f = FootprintOf(shape, params, canvasWidth, canvasHeight);
    std::string text = What(shape, params) + ": " + std::to_string(f.pixels) +
                       (f.pixels == 1 ? " pixel" : " pixels");
    if (f.offCanvas) text += ", part of it off the canvas";
    if (f.failure) text += ", then it stopped: " + *f.failure;
    return text;
}

}  // namespace rastrel::inspect
