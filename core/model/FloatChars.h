#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace rastrel {

// The one place where floating-point numbers are read from and written to
// decimal text. The standard library's floating-point std::from_chars and
// std::to_chars do it where they exist; elsewhere (the WebAssembly build's
// C++ library has only the integer ones) FloatCharsPortable.h does the same
// with header-only libraries, to the same text and the same values.

enum class FloatRead {
    Ok,          // the whole text read; value holds the nearest double
    OutOfRange,  // a number, but one that overflows to infinity or underflows to zero
    Invalid,     // not the whole text is a decimal number
};

// Reads the whole text as std::from_chars(chars_format::general) reads a
// double: no blanks and no leading '+'. value is set only when Ok.
FloatRead ReadDouble(std::string_view text, double& value) noexcept;

// The shortest text that reads back as the same value, as std::to_chars(v)
// writes it: fixed or scientific notation, whichever is shorter (fixed on a
// tie); a whole number in fixed notation has its exact digits, so 2^60 is
// 1152921504606846976.
std::string WriteShortest(double v);
std::string WriteShortest(float v);

// The same text into a buffer of at least kShortestChars characters, for
// code that writes many numbers; gives its length.
inline constexpr std::size_t kShortestChars = 32;
std::size_t WriteShortestTo(char* buffer, double v);

// The value with `precision` significant digits, as std::to_chars(v,
// chars_format::general, precision) and printf("%.*g") write it.
std::string WriteGeneral(double v, int precision);

}  // namespace rastrel
