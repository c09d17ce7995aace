#pragma once

#include <cstddef>
#include <cstdint>

#include "canvas/RasterSurface.h"

namespace rastrel {

// A surface over 32-bit pixels in memory that someone else owns: a plain
// buffer, or the bits of an image. Subclasses own the storage and point the
// grid at it.
class GridSurface : public RasterSurface {
public:
    int Width() const override { return width_; }
    int Height() const override { return height_; }
    // Final, so that a call through a GridSurface is direct and inlines.
    void SetPixel(float x, float y, Rgb colour) final { Store(x, y, colour.Pixel()); }
    void Line(float x1, float y1, float x2, float y2, Rgb colour) override;
    void Clear() override;
    void SetBackColour(Rgb colour) override;
    Rgb BackColour() const override { return back_; }
    Rgb DrawColour() const final { return draw_; }
    void SetDrawColour(Rgb colour) override {
        draw_ = colour;
        drawPixel_ = colour.Pixel();
    }
    // SetPixel(x, y, DrawColour()), with the drawing colour read in the form
    // the pixels take, so that reading it costs one load.
    void SetPixelInDrawColour(float x, float y) { Store(x, y, drawPixel_); }

    // The colour of the pixel at a canvas point, for whoever looks at the picture.
    Rgb PixelAt(int x, int y) const { return Rgb::FromPixel(bits_[y * stride_ + x]); }

protected:
    GridSurface() = default;
    // Moves the picture to new storage of the given size: the part that fits
    // is copied over (the old storage must still be alive), the rest filled
    // with the background colour.
    void MoveTo(std::uint32_t* bits, int width, int height, std::ptrdiff_t stride);

private:
    void Store(float x, float y, std::uint32_t pixel) {
        // For v >= 0 truncation is the floor; v < size keeps the floor inside.
        if (!(x >= 0.0f && x < widthF_)) return;
        if (!(y >= 0.0f && y < heightF_)) return;
        bits_[static_cast<int>(y) * stride_ + static_cast<int>(x)] = pixel;
    }
    void Put(int x, int y, std::uint32_t pixel) {
        if (x >= 0 && x < width_ && y >= 0 && y < height_) bits_[y * stride_ + x] = pixel;
    }

    std::uint32_t* bits_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    std::ptrdiff_t stride_ = 0;  // in pixels
    // The size as the float coordinates are tested against it. Kept apart
    // from the ints because a pixel store may alias an int (uint32_t and int
    // may alias each other) and would force a reload and conversion per pixel.
    float widthF_ = 0;
    float heightF_ = 0;
    Rgb back_ = kCanvasGrey;
    Rgb draw_ = kBlack;
    std::uint32_t drawPixel_ = kBlack.Pixel();  // draw_ as a pixel
};

// The pixel that contains a canvas coordinate (the floor), kept within
// +-2^30 so that far-off points stay far off without overflowing an int.
int PixelOf(float v) noexcept;

}  // namespace rastrel
