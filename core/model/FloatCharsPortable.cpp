#include "model/FloatCharsPortable.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <system_error>
#include <vector>

#include <fast_float/fast_float.h>
#include <fmt/format.h>

namespace rastrel::portable {
namespace {

// The shortest digits of a finite, non-zero value, without trailing zeros,
// and the decimal exponent of the first one: the value is d.ddd x 10^exponent.
// fmt's Dragonbox finds them (the shortest that reads back the same, the
// nearest of those to the value), as Ryu does for the standard library.
struct Decimal {
    std::string digits;
    int exponent = 0;
};

template <class T>
Decimal DecimalOf(T magnitude) {
    const auto shortest = fmt::detail::dragonbox::to_decimal(magnitude);
    Decimal d{std::to_string(shortest.significand), shortest.exponent};
    while (d.digits.size() > 1 && d.digits.back() == '0') {
        d.digits.pop_back();
        ++d.exponent;
    }
    d.exponent += static_cast<int>(d.digits.size()) - 1;
    return d;
}

// The exact decimal digits of a whole, finite, non-negative double, as
// printf("%.0f") writes them: its 53-bit mantissa times a power of two,
// worked out in base 10^9.
std::string WholeDigits(double whole) {
    int e = 0;
    const double fraction = std::frexp(whole, &e);  // whole = fraction * 2^e
    auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    e -= 53;
    if (e <= 0) return std::to_string(mantissa >> -e);  // the bits shifted out are zeros
    constexpr std::uint32_t kBase = 1'000'000'000;
    std::vector<std::uint32_t> limbs;  // least significant first
    for (; mantissa > 0; mantissa /= kBase) limbs.push_back(static_cast<std::uint32_t>(mantissa % kBase));
    while (e > 0) {
        const int shift = e < 28 ? e : 28;
        std::uint64_t carry = 0;
        for (std::uint32_t& limb : limbs) {
            const std::uint64_t v = (std::uint64_t{limb} << shift) + carry;
            limb = static_cast<std::uint32_t>(v % kBase);
            carry = v / kBase;
        }
        for (; carry > 0; carry /= kBase) limbs.push_back(static_cast<std::uint32_t>(carry % kBase));
        e -= shift;
    }
    std::string text = std::to_string(limbs.back());
    for (std::size_t i = limbs.size() - 1; i-- > 0;) {
        const std::string part = std::to_string(limbs[i]);
        text += std::string(9 - part.size(), '0') + part;
    }
    return text;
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

// Fixed notation of the shortest digits; a whole number gets its exact digits.
std::string Fixed(double magnitude, bool negative, const Decimal& d) {
    const int n = static_cast<int>(d.digits.size());
    std::string s = negative ? "-" : "";
    if (d.exponent >= n - 1) return s + WholeDigits(magnitude);
    if (d.exponent >= 0) {
        const auto whole = static_cast<std::size_t>(d.exponent + 1);
        return s + d.digits.substr(0, whole) + "." + d.digits.substr(whole);
    }
    return s + "0." + std::string(static_cast<std::size_t>(-d.exponent - 1), '0') + d.digits;
}

// The shorter of the two notations, fixed on a tie, as std::to_chars chooses.
template <class T>
std::string Shortest(T v) {
    const bool negative = std::signbit(v);
    if (std::isnan(v)) return negative ? "-nan" : "nan";
    if (std::isinf(v)) return negative ? "-inf" : "inf";
    if (v == 0) return negative ? "-0" : "0";
    const T magnitude = std::fabs(v);
    const Decimal d = DecimalOf(magnitude);
    const int n = static_cast<int>(d.digits.size());
    const int e = std::abs(d.exponent);
    const int scientificLength = n + (n > 1 ? 1 : 0) + 2 + (e >= 100 ? 3 : 2);
    const int fixedLength = d.exponent >= n - 1 ? d.exponent + 1
                            : d.exponent >= 0   ? n + 1
                                                : n + 1 - d.exponent;
    return fixedLength <= scientificLength ? Fixed(static_cast<double>(magnitude), negative, d)
                                           : Scientific(negative, d);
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

// The C library's printf rounds exactly, as std::to_chars does.
std::string WriteGeneral(double v, int precision) {
    char buf[64];
    const int n = std::snprintf(buf, sizeof buf, "%.*g", precision, v);
    return std::string(buf, n > 0 ? static_cast<std::size_t>(n) : 0);
}

}  // namespace rastrel::portable
