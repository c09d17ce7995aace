#pragma once

#include <exception>
#include <string>

namespace rastrel {

// The three ways a computation on drawing values can fail.
enum class FailureKind {
    NotANumber,      // a text that does not read as a number took part in arithmetic
    Overflow,        // a value left the 16-bit range (or a text is too large for a double)
    DivisionByZero,  // a divisor was zero
};

// A typed computation failure. The low-level operation that fails knows the
// offending value; the code around it adds what was being computed and where,
// so that the message reads, for example,
//   X0 'abc' is not a number
//   the decision value p = 32900 left the 16-bit range at x = 81
class ComputationError : public std::exception {
public:
    static ComputationError NotANumber(std::string text);
    static ComputationError Overflow(std::string value);
    static ComputationError DivisionByZero(std::string dividend);

    FailureKind Kind() const noexcept { return kind_; }
    // The offending value, whole; the message shows it shortened and with
    // control characters escaped (ShortenForMessage).
    const std::string& Value() const noexcept { return value_; }
    const std::string& Subject() const noexcept { return subject_; }
    const std::string& Location() const noexcept { return location_; }

    // Name what was being computed ("X0", "the decision value p"); an
    // inner, more precise subject is kept.
    ComputationError& WithSubject(std::string subject);
    // Say where it happened ("x = 81"); an inner location is kept.
    ComputationError& WithLocation(std::string location);

    const char* what() const noexcept override { return message_.c_str(); }

private:
    ComputationError(FailureKind kind, std::string value);
    void Compose();

    FailureKind kind_;
    std::string value_;
    std::string subject_;
    std::string location_;
    std::string message_;
};

// Runs f and labels a failure inside it with the subject.
template <class F>
decltype(auto) Labelled(const char* subject, F&& f) {
    try {
        return f();
    } catch (ComputationError& e) {
        e.WithSubject(subject);
        throw;
    }
}

}  // namespace rastrel
