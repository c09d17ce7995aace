// Reads arbitrary bytes as a typed number and checks the result against an
// independent reading: the grammar written as a regular expression, and the
// C library's strtod in the "C" locale for the value.

#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <regex>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "model/NumberText.h"

namespace {

using rastrel::NumberText;

// Long texts are still read, but only short ones are held against the
// regular expression, whose matcher recurses per character.
constexpr std::size_t kGrammarLimit = 512;

bool HasNumberForm(const std::string& text) {
    static const std::regex form(
        R"(^[ \t]*[+-]?([0-9]+\.?[0-9]*|\.[0-9]+)([eE][+-]?[0-9]+)?[ \t]*$)");
    return std::regex_match(text, form);
}

std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::setlocale(LC_ALL, "C");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const NumberText n = rastrel::ReadNumberText(text);
    const bool number = n.status != NumberText::Status::NotANumber;

    if (size <= kGrammarLimit && text.find('\0') == std::string::npos)
        FUZZ_CHECK(number == HasNumberForm(text), "the grammar disagrees on '" + text + "'");
    if (!number) return 0;
    FUZZ_CHECK(n.status != NumberText::Status::TooLarge || n.value == 0, "a value beside TooLarge");

    const std::string trimmed = Trimmed(text);
    errno = 0;
    char* end = nullptr;
    const double expected = std::strtod(trimmed.c_str(), &end);
    FUZZ_CHECK(end == trimmed.c_str() + trimmed.size(), "strtod stops early in '" + text + "'");
    if (n.status == NumberText::Status::TooLarge) {
        FUZZ_CHECK(std::isinf(expected), "TooLarge for the finite '" + text + "'");
        return 0;
    }
    FUZZ_CHECK(std::isfinite(n.value), "a number that is not finite");
    FUZZ_CHECK(
        n.value == expected && std::signbit(n.value) == std::signbit(expected),
        "'" + text + "' reads as " + std::to_string(n.value) + ", not " + std::to_string(expected));
    return 0;
}
