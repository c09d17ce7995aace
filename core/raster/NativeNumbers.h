#pragma once

// The values of the native path as native integers, and its rounding.

#include <cfenv>
#include <cmath>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "model/Number.h"

namespace rastrel::native {

// A number that is a whole number within the 16-bit range, as an int.
inline bool Whole16(Number n, int& out) {
    const double d = n.AsDouble();
    if (!(d >= INT16_MIN && d <= INT16_MAX) || d != static_cast<int>(d)) return false;
    out = static_cast<int>(d);
    return true;
}

// Whether the processor rounds to nearest, the one rounding in which
// RoundNear is RoundHalfEven. A walk that rounds asks once, before its first
// column, and hands every column over to the general rounding otherwise, so
// that no rounding mode changes what a drawing does.
inline bool RoundsToNearest() {
#if defined(__SSE2__)
    return (_mm_getcsr() & 0x6000u) == 0;  // the rounding control of the SSE unit
#else
    return std::fegetround() == FE_TONEAREST;
#endif
}

// RoundHalfEven(v) as an int, for a v strictly between -32768.5 and 32767.5,
// while RoundsToNearest(): the processor's conversion to the nearest whole
// number, a half going to the even one, in one instruction.
inline bool InRange16(double v) { return v > -32768.5 && v < 32767.5; }
inline int RoundNear(double v) {
#if defined(__SSE2__)
    return _mm_cvtsd_si32(_mm_set_sd(v));
#else
    return static_cast<int>(std::nearbyint(v));
#endif
}

// ToInt16(RoundHalfEven(v)) where it succeeds, while RoundsToNearest();
// false for every value that it does not round into the 16-bit range (NaN
// included), which the general rounding then takes.
inline bool Round16(double v, int& out) {
    if (!InRange16(v)) return false;
    out = RoundNear(v);
    return true;
}

}  // namespace rastrel::native
