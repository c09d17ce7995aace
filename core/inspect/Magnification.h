#pragma once

#include <array>

namespace rastrel::inspect {

// The factors the canvas can be magnified by, smallest first.
inline constexpr std::array<int, 12> kZoomFactors{1, 2, 3, 4, 6, 8, 12, 16, 24, 32, 48, 64};

inline constexpr int kGridFromFactor = 8;   // pixel boundaries drawn from here up
inline constexpr int kDotsFromFactor = 16;  // pixel centres marked from here up

// The next factor up or down from `factor` (which need not be one of the
// list); the largest or smallest when there is none.
int NextZoomFactor(int factor);
int PreviousZoomFactor(int factor);

// The largest factor of the list at which `width` x `height` picture pixels
// fit in a view of `viewWidth` x `viewHeight` device pixels; 1 when even
// that does not fit.
int FitZoomFactor(int width, int height, int viewWidth, int viewHeight);

// The spacing, in Cartesian units, of the labelled ticks along the axes at a
// factor: the smallest of 1, 2, 5, 10, 20, 50, ... that puts labels at least
// `minGap` device pixels apart.
int TickSpacing(int factor, int minGap);

}  // namespace rastrel::inspect
