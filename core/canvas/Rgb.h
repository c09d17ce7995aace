#pragma once

#include <cstdint>

namespace rastrel {

// A 24-bit RGB colour.
struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;

    // As a 32-bit pixel 0xffRRGGBB, the layout of an opaque 32-bit image.
    constexpr std::uint32_t Pixel() const noexcept {
        return 0xff000000u | std::uint32_t{r} << 16 | std::uint32_t{g} << 8 | b;
    }
    static constexpr Rgb FromPixel(std::uint32_t p) noexcept {
        return {static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8),
                static_cast<std::uint8_t>(p)};
    }
    friend constexpr bool operator==(Rgb, Rgb) noexcept = default;
};

inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kCanvasGrey{224, 224, 224};

}  // namespace rastrel
