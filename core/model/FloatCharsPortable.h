#pragma once

#include <string>
#include <string_view>

#include "model/FloatChars.h"

// The reading and writing of FloatChars.h without the standard library's
// floating-point std::from_chars and std::to_chars: fast_float reads, fmt's
// Dragonbox finds the shortest digits, the exact digits of a whole number are
// worked out here. Built into
// the core where the standard library lacks them, and into the tests
// everywhere, which hold it against the standard library's.
namespace rastrel::portable {

FloatRead ReadDouble(std::string_view text, double& value) noexcept;
std::string WriteShortest(double v);
std::string WriteShortest(float v);
std::string WriteGeneral(double v, int precision);

}  // namespace rastrel::portable
