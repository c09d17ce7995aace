/*
 * Writes numbers as text, and throws the overflow and division errors with the offending value
 * written that way.
 */
#include "model/Number.h"

#include "model/FloatChars.h"

namespace rastrel {

std::string FormatDouble(double v) { return WriteShortest(v); }

std::string FormatNumber(Number n) {
    switch (n.Kind()) {
        case NumberKind::Int16:
        case NumberKind::Int32: return std::to_string(n.Int());
        // Written as a float: widened to double first, 0.1f would read 0.10000000149011612 instead
        // of 0.1.
        case NumberKind::Single: return WriteShortest(n.AsFloat());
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
