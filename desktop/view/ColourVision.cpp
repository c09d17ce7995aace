/*
 * Measures how far apart two colours look, with normal sight and with simulated deficiencies. A
 * colour's bytes are decoded to linear light, multiplied by the deficiency's matrix and encoded
 * back to bytes; both colours then go through Lab, where their distance is taken. No state is kept
 * between calls.
 */
#include "view/ColourVision.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace rastrel::ui {

namespace {

using Matrix = std::array<std::array<double, 3>, 3>;

// Each row mixes linear red, green and blue into one output channel and sums to 1 within rounding,
// here and in the two matrices below, so greys stay grey.
constexpr Matrix kProtanopia{{{0.152286, 1.052583, -0.204868},
                              {0.114503, 0.786281, 0.099216},
                              {-0.003882, -0.048116, 1.051998}}};
constexpr Matrix kDeuteranopia{{{0.367322, 0.860646, -0.227968},
                                {0.280085, 0.672501, 0.047413},
                                {-0.011820, 0.042940, 0.968881}}};
constexpr Matrix kTritanopia{{{1.255528, -0.076749, -0.178779},
                              {-0.078411, 0.930809, 0.147602},
                              {0.004733, 0.691367, 0.303900}}};

double Linear(std::uint8_t c) {
    const double v = c / 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

std::uint8_t Encoded(double v) {
    // The matrices can leave the range: pure green under protanopia gets red 1.052583, which
    // unclamped would round to 261 and wrap to 5 in the byte.
    v = std::clamp(v, 0.0, 1.0);
    const double e = v <= 0.0031308 ? 12.92 * v : 1.055 * std::pow(v, 1 / 2.4) - 0.055;
    return static_cast<std::uint8_t>(std::lround(e * 255));
}

std::array<double, 3> Lab(Rgb c) {
    const double r = Linear(c.r), g = Linear(c.g), b = Linear(c.b);
    const double x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047;
    const double y = 0.2126 * r + 0.7152 * g + 0.0722 * b;
    const double z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883;
    // The straight piece near zero makes black give 16 / 116, hence a lightness of 0.
    const auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116; };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

}  // namespace

Rgb SeenWith(Vision vision, Rgb colour) {
    const Matrix* m = vision == Vision::Protanopia     ? &kProtanopia
                      : vision == Vision::Deuteranopia ? &kDeuteranopia
                      : vision == Vision::Tritanopia   ? &kTritanopia
                                                       : nullptr;
    if (!m) return colour;
    const std::array<double, 3> in{Linear(colour.r), Linear(colour.g), Linear(colour.b)};
    std::array<std::uint8_t, 3> out{};
    for (std::size_t i = 0; i < 3; ++i)
        out[i] = Encoded((*m)[i][0] * in[0] + (*m)[i][1] * in[1] + (*m)[i][2] * in[2]);
    return {out[0], out[1], out[2]};
}

double ColourDifference(Rgb a, Rgb b) {
    const std::array<double, 3> p = Lab(a), q = Lab(b);
    return std::hypot(p[0] - q[0], p[1] - q[1], p[2] - q[2]);
}

double LeastDifference(Rgb a, Rgb b) {
    double least = ColourDifference(a, b);
    // One vision that brings the pair together is enough to lower the result.
    for (const Vision v : kVisions)
        least = std::min(least, ColourDifference(SeenWith(v, a), SeenWith(v, b)));
    return least;
}

}  // namespace rastrel::ui
