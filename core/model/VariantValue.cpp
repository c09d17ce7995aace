/*
 * Builds text values with their number read in advance, and turns values back into text or into
 * the error for an unreadable one.
 */
#include "model/VariantValue.h"

namespace rastrel {

VariantValue VariantValue::Text(std::string text) {
    VariantValue v;
    v.kind_ = ValueKind::Text;
    // Must come before the move below. An unreadable text leaves number_ at 0, which ToNumber
    // never returns because it tests the status first.
    const NumberText read = ReadNumberText(text);
    v.textStatus_ = read.status;
    v.number_ = Number::Double(read.value);
    v.text_ = std::move(text);
    return v;
}

void VariantValue::ThrowUnreadableText() const {
    if (textStatus_ == NumberText::Status::TooLarge) throw ComputationError::Overflow(text_);
    throw ComputationError::NotANumber(text_);
}

std::string ToText(const VariantValue& v) {
    switch (v.Kind()) {
        case ValueKind::Empty: return {};
        case ValueKind::Text: return v.TextValue();
        default: return FormatNumber(v.ToNumber());
    }
}

}  // namespace rastrel
