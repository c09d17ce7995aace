#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "model/Number.h"
#include "model/NumberText.h"

namespace rastrel {

enum class ValueKind : std::uint8_t { Empty, Int16, Int32, Single, Double, Text };

// A dynamically typed value: empty, one of the four numeric kinds, or a text
// kept exactly as typed. A text is read as a number once, when it is stored,
// so arithmetic on it costs no more than on a double.
class VariantValue {
public:
    VariantValue() noexcept = default;  // empty
    VariantValue(Number n) noexcept : kind_(KindOf(n)), number_(n) {}  // NOLINT: a number is a value
    static VariantValue Int16(std::int16_t v) noexcept { return Number::Int16(v); }
    static VariantValue Text(std::string text);

    ValueKind Kind() const noexcept { return kind_; }
    bool IsEmpty() const noexcept { return kind_ == ValueKind::Empty; }
    bool IsText() const noexcept { return kind_ == ValueKind::Text; }
    // The text held (empty unless the value is a text).
    const std::string& TextValue() const noexcept { return text_; }
    // Whether ToNumber succeeds: always, but for a text that is no number.
    bool IsNumber() const noexcept {
        return kind_ != ValueKind::Text || textStatus_ == NumberText::Status::Number;
    }

    // The value as a number: empty counts as the 16-bit 0 and a text as the
    // double it denotes. A text that is no number fails.
    Number ToNumber() const {
        if (IsNumber()) return number_;
        ThrowUnreadableText();
    }

    VariantValue& operator=(Number n) noexcept {
        kind_ = KindOf(n);
        number_ = n;
        text_.clear();
        return *this;
    }

private:
    static ValueKind KindOf(Number n) noexcept {
        return static_cast<ValueKind>(static_cast<int>(n.Kind()) + 1);
    }
    [[noreturn]] void ThrowUnreadableText() const;

    ValueKind kind_ = ValueKind::Empty;
    NumberText::Status textStatus_ = NumberText::Status::Number;
    Number number_;  // the value, or for a text the number it denotes
    std::string text_;
};

// Empty gives the empty text, a text itself, an integer its decimal digits.
std::string ToText(const VariantValue& v);

inline Number operator+(const VariantValue& a, const VariantValue& b) { return a.ToNumber() + b.ToNumber(); }
inline Number operator-(const VariantValue& a, const VariantValue& b) { return a.ToNumber() - b.ToNumber(); }
inline Number operator*(const VariantValue& a, const VariantValue& b) { return a.ToNumber() * b.ToNumber(); }
inline Number operator/(const VariantValue& a, const VariantValue& b) { return a.ToNumber() / b.ToNumber(); }
inline bool operator<(const VariantValue& a, const VariantValue& b) { return a.ToNumber() < b.ToNumber(); }
inline bool operator<=(const VariantValue& a, const VariantValue& b) { return a.ToNumber() <= b.ToNumber(); }
inline bool operator>(const VariantValue& a, const VariantValue& b) { return a.ToNumber() > b.ToNumber(); }
inline bool operator>=(const VariantValue& a, const VariantValue& b) { return a.ToNumber() >= b.ToNumber(); }

inline std::int16_t ToInt16(const VariantValue& v) { return ToInt16(v.ToNumber()); }
inline float ToFloat32(const VariantValue& v) { return ToFloat32(v.ToNumber()); }
inline double ToFloat64(const VariantValue& v) { return ToFloat64(v.ToNumber()); }
inline double RoundHalfEven(const VariantValue& v) { return RoundHalfEven(ToFloat64(v)); }

// The counting loop: v runs from s up to e in steps of 1. Both bounds are
// read as numbers once, before the first pass; the body sees v. After the
// loop, and after a failure in the body, v holds the value it had last.
template <class Body>
void CountingLoop(VariantValue& v, Number s, Number e, Body&& body) {
    v = s;
    for (Number current = s; current <= e; v = current) {
        body();
        current = current + Number::Int16(1);
    }
}

template <class Body>
void CountingLoop(VariantValue& v, const VariantValue& s, const VariantValue& e, Body&& body) {
    const Number start = s.ToNumber();
    CountingLoop(v, start, e.ToNumber(), body);
}

}  // namespace rastrel
