#include "model/Number.h"

#include <charconv>

namespace rastrel {

std::string FormatDouble(double v) {
    char buf[32];
    const auto res = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, res.ptr);
}

std::string FormatNumber(Number n) {
    switch (n.Kind()) {
        case NumberKind::Int16:
        case NumberKind::Int32: return std::to_string(n.Int());
        case NumberKind::Single: {
            char buf[32];
            const auto res = std::to_chars(buf, buf + sizeof buf, n.AsFloat());
            return std::string(buf, res.ptr);
        }
        case NumberKind::Double: break;
    }
    return FormatDouble(n.AsDouble());
}

namespace detail {
void ThrowOverflow(double value) { throw ComputationError::Overflow(FormatDouble(value)); }
void ThrowDivisionByZero(Number dividend) {
    throw ComputationError::DivisionByZero(FormatNumber(dividend));
}
}  // namespace detail

}  // namespace rastrel
