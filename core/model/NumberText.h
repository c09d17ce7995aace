#pragma once

#include <string_view>

namespace rastrel {

// How a text reads as a number.
struct NumberText {
    enum class Status {
        Number,      // value holds the double nearest to the decimal written
        NotANumber,  // the text does not have the form of a number
        TooLarge,    // a number, but beyond the range of a double
    };
    Status status = Status::NotANumber;
    double value = 0;
};

// Reads a text as a number: blanks around it are ignored; what remains is an
// optional sign, digits with at most one decimal point (at least one digit),
// and an optional exponent ('e' or 'E', optional sign, digits). Nothing else
// is a number: no thousands separators, decimal commas or hexadecimal. The
// result does not depend on the locale.
NumberText ReadNumberText(std::string_view text) noexcept;

}  // namespace rastrel
