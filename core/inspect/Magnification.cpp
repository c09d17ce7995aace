/*
 * Picks zoom factors and tick spacings by searching ascending steps for the nearest one that meets
 * a limit.
 */
#include "inspect/Magnification.h"

#include <algorithm>

namespace rastrel::inspect {

int NextZoomFactor(int factor) {
    const auto* next = std::upper_bound(kZoomFactors.begin(), kZoomFactors.end(), factor);
    return next == kZoomFactors.end() ? kZoomFactors.back() : *next;
}

int PreviousZoomFactor(int factor) {
    // Finds the first factor not below the given one and steps back: 5 finds 6 and gives 4, 8
    // finds itself and gives 6.
    const auto* at = std::lower_bound(kZoomFactors.begin(), kZoomFactors.end(), factor);
    return at == kZoomFactors.begin() ? kZoomFactors.front() : *(at - 1);
}

int FitZoomFactor(int width, int height, int viewWidth, int viewHeight) {
    for (auto f = kZoomFactors.rbegin(); f != kZoomFactors.rend(); ++f)
        if (static_cast<long long>(width) * *f <= viewWidth &&
            static_cast<long long>(height) * *f <= viewHeight)
            return *f;
    return kZoomFactors.front();
}

int TickSpacing(int factor, int minGap) {
    factor = std::max(factor, 1);
    // At factor 3 with a gap of 40, 10 units span 30 pixels and 20 span 60, so the answer is 20.
    for (long long decade = 1; decade < 1'000'000; decade *= 10)
        for (const long long m : {1, 2, 5})
            if (decade * m * factor >= minGap) return static_cast<int>(decade * m);
    return 1'000'000;
}

}  // namespace rastrel::inspect
