#pragma once

#include <cmath>
#include <cstdint>
#include <string>

#include "model/ComputationError.h"

namespace rastrel {

// The numeric kinds of a dynamic value, narrowest first: arithmetic is done
// in the wider kind of its two operands.
enum class NumberKind : std::uint8_t { Int16 = 0, Int32 = 1, Single = 2, Double = 3 };

// A number of one of the four numeric kinds. Trivially copyable, so the
// rasterisers' inner loops can compute with it freely.
class Number {
public:
    constexpr Number() noexcept : kind_(NumberKind::Int16), i_(0) {}
    static constexpr Number Int16(std::int16_t v) noexcept { return Number(NumberKind::Int16, v); }
    static constexpr Number Int32(std::int32_t v) noexcept { return Number(NumberKind::Int32, v); }
    static constexpr Number Single(float v) noexcept { return Number(v); }
    static constexpr Number Double(double v) noexcept { return Number(v); }

    constexpr NumberKind Kind() const noexcept { return kind_; }
    // The integer of an Int16 or Int32 number.
    constexpr std::int32_t Int() const noexcept { return i_; }
    // The value as a double; exact for every kind.
    constexpr double AsDouble() const noexcept {
        if (kind_ == NumberKind::Double) return d_;
        if (kind_ == NumberKind::Single) return f_;
        return i_;
    }
    // The float of a number known to be a Single, read without testing the kind.
    constexpr float SingleValue() const noexcept { return f_; }
    constexpr float AsFloat() const noexcept {
        switch (kind_) {
            case NumberKind::Int16:
            case NumberKind::Int32: return static_cast<float>(i_);
            case NumberKind::Single: return f_;
            case NumberKind::Double: return static_cast<float>(d_);
        }
        return 0;
    }

private:
    constexpr Number(NumberKind k, std::int32_t v) noexcept : kind_(k), i_(v) {}
    constexpr explicit Number(float v) noexcept : kind_(NumberKind::Single), f_(v) {}
    constexpr explicit Number(double v) noexcept : kind_(NumberKind::Double), d_(v) {}

    NumberKind kind_;
    union {
        std::int32_t i_;
        float f_;
        double d_;
    };
};

// Decimal digits of an integer, the shortest round-trip form of a fraction.
std::string FormatNumber(Number n);
std::string FormatDouble(double v);

namespace detail {
[[noreturn]] void ThrowOverflow(double value);
[[noreturn]] void ThrowDivisionByZero(Number dividend);

enum class Op { Add, Sub, Mul };

template <Op op, class T>
constexpr T Apply(T a, T b) noexcept {
    if constexpr (op == Op::Add) return a + b;
    if constexpr (op == Op::Sub) return a - b;
    if constexpr (op == Op::Mul) return a * b;
}

// Integers are exact and widen instead of failing: an Int16 result outside
// the 16-bit range becomes Int32, an Int32 result outside its range a double.
template <Op op>
constexpr Number Arith(Number a, Number b) noexcept {
    const NumberKind k = a.Kind() > b.Kind() ? a.Kind() : b.Kind();
    switch (k) {
        case NumberKind::Int16:
        case NumberKind::Int32: {
            const std::int64_t r =
                Apply<op, std::int64_t>(std::int64_t{a.Int()}, std::int64_t{b.Int()});
            if (k == NumberKind::Int16 && r >= INT16_MIN && r <= INT16_MAX)
                return Number::Int16(static_cast<std::int16_t>(r));
            if (r >= INT32_MIN && r <= INT32_MAX) return Number::Int32(static_cast<std::int32_t>(r));
            return Number::Double(static_cast<double>(r));
        }
        case NumberKind::Single: return Number::Single(Apply<op, float>(a.AsFloat(), b.AsFloat()));
        case NumberKind::Double: break;
    }
    return Number::Double(Apply<op, double>(a.AsDouble(), b.AsDouble()));
}
}  // namespace detail

constexpr Number operator+(Number a, Number b) noexcept { return detail::Arith<detail::Op::Add>(a, b); }
constexpr Number operator-(Number a, Number b) noexcept { return detail::Arith<detail::Op::Sub>(a, b); }
constexpr Number operator*(Number a, Number b) noexcept { return detail::Arith<detail::Op::Mul>(a, b); }

// Division is always done in double precision; a zero divisor fails.
inline Number operator/(Number a, Number b) {
    const double d = b.AsDouble();
    if (d == 0) detail::ThrowDivisionByZero(a);
    return Number::Double(a.AsDouble() / d);
}

// Numeric comparison; every kind is exact as a double.
constexpr bool operator<(Number a, Number b) noexcept { return a.AsDouble() < b.AsDouble(); }
constexpr bool operator<=(Number a, Number b) noexcept { return a.AsDouble() <= b.AsDouble(); }
constexpr bool operator>(Number a, Number b) noexcept { return a.AsDouble() > b.AsDouble(); }
constexpr bool operator>=(Number a, Number b) noexcept { return a.AsDouble() >= b.AsDouble(); }

// The nearest whole number, an exact half going to the even neighbour.
// Written out rather than left to the floating-point rounding mode.
constexpr double RoundHalfEven(double v) noexcept {
    // From 2^52 on every double is whole; infinities and NaN pass unchanged.
    if (!(v > -4503599627370496.0 && v < 4503599627370496.0)) return v;
    double lower = static_cast<double>(static_cast<std::int64_t>(v));
    if (lower > v) lower -= 1;      // floor
    const double frac = v - lower;  // exact below 2^52
    if (frac > 0.5) return lower + 1;
    if (frac < 0.5) return lower;
    return static_cast<std::int64_t>(lower) % 2 == 0 ? lower : lower + 1;
}

// Rounds half to even and checks the 16-bit range; an overflow names v.
inline std::int16_t ToInt16(double v) {
    const double r = RoundHalfEven(v);
    if (!(r >= INT16_MIN && r <= INT16_MAX)) detail::ThrowOverflow(v);
    return static_cast<std::int16_t>(r);
}

inline std::int16_t ToInt16(Number n) {
    if (n.Kind() == NumberKind::Int16) return static_cast<std::int16_t>(n.Int());
    if (n.Kind() == NumberKind::Int32) {
        if (n.Int() < INT16_MIN || n.Int() > INT16_MAX) detail::ThrowOverflow(n.Int());
        return static_cast<std::int16_t>(n.Int());
    }
    return ToInt16(n.AsDouble());
}

constexpr float ToFloat32(Number n) noexcept { return n.AsFloat(); }
constexpr double ToFloat64(Number n) noexcept { return n.AsDouble(); }

// Plain 16-bit arithmetic: exact, and an overflow where the result leaves
// the range. It never widens.
inline std::int16_t Plain16(int exact) {
    if (exact < INT16_MIN || exact > INT16_MAX) detail::ThrowOverflow(exact);
    return static_cast<std::int16_t>(exact);
}
inline std::int16_t Add16(std::int16_t a, std::int16_t b) { return Plain16(a + b); }
inline std::int16_t Sub16(std::int16_t a, std::int16_t b) { return Plain16(a - b); }
inline std::int16_t Mul16(std::int16_t a, std::int16_t b) { return Plain16(a * b); }
inline std::int16_t Neg16(std::int16_t a) { return Sub16(0, a); }

}  // namespace rastrel
