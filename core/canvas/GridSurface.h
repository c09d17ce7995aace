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
    void SetPixel(float x, float y, Rgb colour) override { Store(x, y, colour.Pixel()); }
    void Line(float x1, float y1, float x2, float y2, Rgb colour) override;
    void Clear() override;
    void SetBackColour(Rgb colour) override;
    Rgb BackColour() const override { return back_; }
    Rgb DrawColour() const override { return draw_; }
    void SetDrawColour(Rgb colour) override { draw_ = colour; }
    GridSurface* AsGrid() final { return this; }

    // The pixels as memory, for code that writes them directly: row y
    // starts at bits + y * stride.
    struct Memory {
        std::uint32_t* bits;
        std::ptrdiff_t stride;  // in pixels
        int width, height;
    };
    Memory PixelMemory() { return {bits_, stride_, width_, height_}; }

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
        if (!(x >= 0.0f && x < static_cast<float>(width_))) return;
        if (!(y >= 0.0f && y < static_cast<float>(height_))) return;
        bits_[static_cast<int>(y) * stride_ + static_cast<int>(x)] = pixel;
    }
    void Put(int x, int y, std::uint32_t pixel) {
        if (x >= 0 && x < width_ && y >= 0 && y < height_) bits_[y * stride_ + x] = pixel;
    }

    std::uint32_t* bits_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    std::ptrdiff_t stride_ = 0;  // in pixels
    Rgb back_ = kCanvasGrey;
    Rgb draw_ = kBlack;
};

// The pixel that contains a canvas coordinate (the floor), kept within
// +-2^30 so that far-off points stay far off without overflowing an int.
int PixelOf(float v) noexcept;

}  // namespace rastrel
