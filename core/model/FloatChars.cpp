/*
 * Converts between floating-point numbers and decimal text by one of two routes chosen at compile
 * time: rastrel::portable when RASTREL_PORTABLE_FLOAT_CHARS is defined, std::from_chars and
 * std::to_chars otherwise. Both halves define the same functions, so a change to one needs its
 * match in the other.
 */
#include "model/FloatChars.h"

#ifdef RASTREL_PORTABLE_FLOAT_CHARS
#include <cstring>

#include "model/FloatCharsPortable.h"
#else
#include <charconv>
#include <system_error>
#endif

namespace rastrel {

#ifdef RASTREL_PORTABLE_FLOAT_CHARS

FloatRead ReadDouble(std::string_view text, double& value) noexcept {
    return portable::ReadDouble(text, value);
}
std::string WriteShortest(double v) { return portable::WriteShortest(v); }
std::string WriteShortest(float v) { return portable::WriteShortest(v); }
std::string WriteGeneral(double v, int precision) { return portable::WriteGeneral(v, precision); }
std::size_t WriteShortestTo(char* buffer, double v) {
    const std::string text = portable::WriteShortest(v);
    std::memcpy(buffer, text.data(), text.size());  // at most 24 characters
    return text.size();
}

#else

FloatRead ReadDouble(std::string_view text, double& value) noexcept {
    // Read into a local first, so that value stays untouched on failure.
    double read = 0;
    const auto res = std::from_chars(text.data(), text.data() + text.size(), read);
    if (res.ec == std::errc::result_out_of_range) return FloatRead::OutOfRange;
    // A pointer short of the end means text was left over: "12px" stops after 12 and is Invalid.
    if (res.ec != std::errc() || res.ptr != text.data() + text.size()) return FloatRead::Invalid;
    value = read;
    return FloatRead::Ok;
}

namespace {
template <class T>
std::string Shortest(T v) {
    char buf[32];
    const auto res = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, res.ptr);
}
}  // namespace

std::string WriteShortest(double v) { return Shortest(v); }
// Kept as float: 0.1f gives "0.1", while widened to double it would give "0.10000000149011612".
std::string WriteShortest(float v) { return Shortest(v); }

std::size_t WriteShortestTo(char* buffer, double v) {
    return static_cast<std::size_t>(std::to_chars(buffer, buffer + kShortestChars, v).ptr - buffer);
}

std::string WriteGeneral(double v, int precision) {
    // Holds a sign, a point, a five-character exponent and up to 57 digits; a larger precision may
    // not fit.
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, precision);
    return std::string(buf, res.ptr);
}

#endif

}  // namespace rastrel
