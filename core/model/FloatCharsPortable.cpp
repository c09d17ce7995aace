#include "model/FloatCharsPortable.h"

#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <system_error>

#include <fast_float/fast_float.h>
#include <fmt/format.h>

namespace rastrel::portable {
namespace {

// The shortest digits of a finite, non-zero value, without leading or
// trailing zeros, and the decimal exponent of the first one: the value is
// d.ddd x 10^exponent. fmt's "{}" writes the shortest round-trip form, in
// fixed or scientific notation of its own choosing; only its digits and
// their place are taken.
struct Decimal {
    std::string digits;
    int exponent = 0;
};

Decimal DecimalOf(const std::string& shortest) {
    Decimal d;
    std::size_t i = shortest[0] == '-' ? 1 : 0;
    int pointAt = -1;  // digits before the point
    int placed = 0;    // digits seen, leading zeros included
    int leadingZeros = 0;
    for (; i < shortest.size() && shortest[i] != 'e'; ++i) {
        const char c = shortest[i];
        if (c == '.') {
            pointAt = placed;
            continue;
        }
        ++placed;
        if (d.digits.empty() && c == '0') {
            ++leadingZeros;
            continue;
        }
        d.digits += c;
    }
    if (pointAt < 0) pointAt = placed;
    const int written = i < shortest.size() ? std::atoi(shortest.c_str() + i + 1) : 0;
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    d.exponent = pointAt - leadingZeros - 1 + written;
    return d;
}

std::string Scientific(bool negative, const Decimal& d) {
    std::string s = negative ? "-" : "";
    s += d.digits[0];
    if (d.digits.size() > 1) s += "." + d.digits.substr(1);
    const int e = std::abs(d.exponent);
    s += d.exponent < 0 ? "e-" : "e+";
    if (e < 10) s += '0';
    s += std::to_string(e);
    return s;
}

// Fixed notation of the shortest digits; a whole number gets its exact
// digits, as printf("%.0f") writes them.
template <class T>
std::string Fixed(T v, bool negative, const Decimal& d) {
    const int n = static_cast<int>(d.digits.size());
    if (d.exponent >= n - 1) return fmt::format("{:.0f}", static_cast<double>(v));
    std::string s = negative ? "-" : "";
    if (d.exponent >= 0) {
        const auto whole = static_cast<std::size_t>(d.exponent + 1);
        return s + d.digits.substr(0, whole) + "." + d.digits.substr(whole);
    }
    return s + "0." + std::string(static_cast<std::size_t>(-d.exponent - 1), '0') + d.digits;
}

template <class T>
std::string Shortest(T v) {
    const bool negative = std::signbit(v);
    if (std::isnan(v)) return negative ? "-nan" : "nan";
    if (std::isinf(v)) return negative ? "-inf" : "inf";
    if (v == 0) return negative ? "-0" : "0";
    const Decimal d = DecimalOf(fmt::format("{}", v));
    const int n = static_cast<int>(d.digits.size());
    const int e = std::abs(d.exponent);
    const int scientificLength = n + (n > 1 ? 1 : 0) + 2 + (e >= 100 ? 3 : 2);
    const int fixedLength = d.exponent >= n - 1 ? d.exponent + 1
                            : d.exponent >= 0   ? n + 1
                                                : n + 1 - d.exponent;
    return fixedLength <= scientificLength ? Fixed(v, negative, d) : Scientific(negative, d);
}

bool HasNonZeroDigit(std::string_view text) {
    for (const char c : text) {
        if (c == 'e' || c == 'E') break;
        if (c >= '1' && c <= '9') return true;
    }
    return false;
}

}  // namespace

FloatRead ReadDouble(std::string_view text, double& value) noexcept {
    if (text.empty() || text.front() == '+') return FloatRead::Invalid;
    double read = 0;
    const auto res = fast_float::from_chars(text.data(), text.data() + text.size(), read);
    if (res.ec != std::errc() || res.ptr != text.data() + text.size()) return FloatRead::Invalid;
    // fast_float rounds past the range to infinity or zero where the
    // standard library reports the range error.
    if (std::isinf(read) || (read == 0 && HasNonZeroDigit(text))) return FloatRead::OutOfRange;
    value = read;
    return FloatRead::Ok;
}

std::string WriteShortest(double v) { return Shortest(v); }
std::string WriteShortest(float v) { return Shortest(v); }

}  // namespace rastrel::portable
