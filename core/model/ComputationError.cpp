/*
 * Builds the typed error for failed arithmetic on drawing values. The named factories set the kind
 * and the offending value, then outer code adds a subject and a location while the exception
 * travels, and each label that is accepted makes Compose write the whole message again. The
 * message is stored because what() is noexcept and returns a pointer into it.
 */
#include "model/ComputationError.h"

#include <utility>

#include "model/ShownText.h"

namespace rastrel {

ComputationError::ComputationError(FailureKind kind, std::string value)
    : kind_(kind), value_(std::move(value)) {
    Compose();
}

ComputationError ComputationError::NotANumber(std::string text) {
    return {FailureKind::NotANumber, std::move(text)};
}

ComputationError ComputationError::Overflow(std::string value) {
    return {FailureKind::Overflow, std::move(value)};
}

ComputationError ComputationError::DivisionByZero(std::string dividend) {
    return {FailureKind::DivisionByZero, std::move(dividend)};
}

ComputationError& ComputationError::WithSubject(std::string subject) {
    // Labels arrive from the inside out, so the first one set is the closest to the failure. An
    // empty text counts as not set.
    if (subject_.empty()) {
        subject_ = std::move(subject);
        Compose();
    }
    return *this;
}

ComputationError& ComputationError::WithLocation(std::string location) {
    if (location_.empty()) {
        location_ = std::move(location);
        Compose();
    }
    return *this;
}

void ComputationError::Compose() {
    // The value may be anything the user typed: a long one is shortened and
    // control characters are escaped, so that the message stays readable.
    const std::string value = ShortenForMessage(value_);
    std::string who = subject_.empty() ? std::string() : subject_ + " ";
    // An overflow with subject p, value 32900 and location x = 81 reads "p = 32900 left the 16-bit
    // range at x = 81".
    switch (kind_) {
        case FailureKind::NotANumber:
            message_ = who + "'" + value + "' is not a number";
            break;
        case FailureKind::Overflow:
            message_ = subject_.empty() ? value + " left the 16-bit range"
                                        : subject_ + " = " + value + " left the 16-bit range";
            break;
        case FailureKind::DivisionByZero:
            message_ = (subject_.empty() ? std::string() : subject_ + ": ") + value +
                       " / 0 is a division by zero";
            break;
    }
    if (!location_.empty()) message_ += " at " + location_;
}

}  // namespace rastrel
