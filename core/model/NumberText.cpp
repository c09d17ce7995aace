#include "model/NumberText.h"

#include "model/FloatChars.h"

namespace rastrel {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The length of the number's form at the start of s, or 0 if s does not
// start with one. Also reports where the mantissa's digits are.
struct Shape {
    std::size_t length = 0;
    bool negative = false;
    long long magnitude = 0;  // decimal exponent of the leading non-zero digit, saturated
    bool allZero = true;
};

Shape Scan(std::string_view s) {
    Shape shape;
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) shape.negative = s[i++] == '-';
    std::size_t digits = 0;
    bool point = false;
    long long intDigits = 0;     // digits before the point, after leading zeros
    long long leadingFrac = 0;   // zeros after the point before the first non-zero digit
    for (; i < s.size(); ++i) {
        if (IsDigit(s[i])) {
            ++digits;
            if (s[i] != '0') {
                if (shape.allZero && point) shape.magnitude = -leadingFrac - 1;
                shape.allZero = false;
            }
            if (!point && !shape.allZero) ++intDigits;
            if (point && shape.allZero) ++leadingFrac;
        } else if (s[i] == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (digits == 0) return {};
    if (!shape.allZero && intDigits > 0) shape.magnitude = intDigits - 1;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        std::size_t j = i + 1;
        bool expNegative = false;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) expNegative = s[j++] == '-';
        if (j >= s.size() || !IsDigit(s[j])) return {};
        long long exponent = 0;
        for (; j < s.size() && IsDigit(s[j]); ++j)
            if (exponent < 1'000'000'000) exponent = exponent * 10 + (s[j] - '0');
        shape.magnitude += expNegative ? -exponent : exponent;
        i = j;
    }
    shape.length = i;
    return shape;
}

}  // namespace

NumberText ReadNumberText(std::string_view text) noexcept {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    const Shape shape = Scan(text);
    if (shape.length == 0 || shape.length != text.size()) return {};

    // The reading takes no '+' and never looks at the locale.
    if (text.front() == '+') text.remove_prefix(1);
    double value = 0;
    switch (ReadDouble(text, value)) {
        case FloatRead::Ok: return {NumberText::Status::Number, value};
        case FloatRead::OutOfRange:
            if (shape.magnitude > 0) return {NumberText::Status::TooLarge, 0};
            return {NumberText::Status::Number, shape.negative ? -0.0 : 0.0};  // below the smallest double
        case FloatRead::Invalid: break;
    }
    return {};
}

}  // namespace rastrel
