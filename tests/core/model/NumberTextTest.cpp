// Reading a typed text as a number: the grammar, the value, and that the
// locale plays no part.

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <optional>
#include <string>

#include "model/Number.h"
#include "model/NumberText.h"

namespace rastrel {
namespace {

// Checks which typed texts ReadNumberText takes as a number and what value it gives them, with
// Quoted making blanks visible in the failure output. Tables cover the accepted, rejected and too
// large texts. The last test repeats a few readings, and the formatting of a number, while
// CommaLocale holds the process in a locale with a decimal comma. That object changes process-wide
// state, the C locale and perhaps LOCPATH, and puts it back when it goes out of scope.
std::string Quoted(std::string_view s) { return "'" + std::string(s) + "'"; }

TEST(NumberText, AcceptsTheNumberFormsAndReadsTheNearestDouble) {
    struct Row {
        const char* text;
        double value;
    };
    // Spaces and tabs are allowed around the number, and a point needs digits on one side only.
    // Too small is not a failure: 1e-400 is read as the number 0, although ReadDouble reports the
    // same text as out of range.
    const Row rows[] = {
        {"5", 5},
        {"5.", 5},
        {".5", 0.5},
        {"12.25", 12.25},
        {"+7", 7},
        {"-7", -7},
        {"-.5", -0.5},
        {"1e2", 100},
        {"2.5E-1", 0.25},
        {"1E+3", 1000},
        {"-1.5e1", -15},
        {"0.1", 0.1},
        {"00012", 12},
        {"000.000", 0},
        {" 007 ", 7},
        {"   12.5", 12.5},
        {"\t-3\t", -3},
        {"32767.5", 32767.5},
        {"9007199254740993", 9007199254740992.0},  // half-way: the even neighbour
        {"1.7976931348623157e308", 1.7976931348623157e308},
        {"1e-400", 0},  // below the smallest double: nearest is zero
        {"0e999999999999", 0},
    };
    for (const Row& r : rows) {
        const NumberText n = ReadNumberText(r.text);
        EXPECT_EQ(n.status, NumberText::Status::Number) << Quoted(r.text);
        EXPECT_EQ(n.value, r.value) << Quoted(r.text);
    }
}

// Blanks inside the number are refused, and so is a line break even at the ends, where a space or
// tab would pass. Words such as inf and nan, and hexadecimal forms, which strtod would take, are
// no numbers here.
TEST(NumberText, RejectsEverythingElse) {
    const char* rejects[] = {
        "", " ", "\t", "+", "-", ".", "+.", "-.", ".e1", "e5", "E", "1e", "1e+", "1e-", "1E2.5",
        "1.2.3", "..5", "5..", "abc", "12a", "a12", "1,5", "1 000", "1_000", "0x10", "0b1", "$5",
        "5-", "(5)", "--5", "+-5", "- 5", "5 .", "1 e2", "inf", "-inf", "nan", "Infinity", "1e2e3",
        "5\n", "\n5", "1d2", "\xEF\xBC\x95" /* a full-width digit five */,
    };
    for (const char* text : rejects)
        EXPECT_EQ(ReadNumberText(text).status, NumberText::Status::NotANumber) << Quoted(text);
}

TEST(NumberText, ANumberBeyondTheDoubleRangeIsTooLarge) {
    // In the last text neither part is too large alone; together they make 1e320.
    for (const char* text : {"1e400", "-1e400", "1.8e308", "100000000000000000000e300"})
        EXPECT_EQ(ReadNumberText(text).status, NumberText::Status::TooLarge) << Quoted(text);
}

// Puts the C library into a locale whose decimal separator is a comma for the
// lifetime of the object, when one can be found: installed, or made at
// configure time into RASTREL_COMMA_LOCALE_DIR.
class CommaLocale {
public:
    CommaLocale() {
        const char* old = std::setlocale(LC_ALL, nullptr);
        // Copied at once, because a later setlocale call may overwrite the string that the pointer
        // refers to.
        saved_ = old ? old : "C";
        if (TrySet()) return;
#ifdef RASTREL_COMMA_LOCALE_DIR
        const char* path = std::getenv("LOCPATH");
        // An optional keeps an unset variable apart from an empty one, so the destructor knows
        // whether to set or to unset it.
        savedLocPath_ = path ? std::optional<std::string>(path) : std::nullopt;
        ::setenv("LOCPATH", RASTREL_COMMA_LOCALE_DIR, 1);
        changedLocPath_ = true;
        TrySet();
#endif
    }
    ~CommaLocale() {
        std::setlocale(LC_ALL, saved_.c_str());
        if (changedLocPath_) {
            if (savedLocPath_) ::setenv("LOCPATH", savedLocPath_->c_str(), 1);
            else ::unsetenv("LOCPATH");
        }
    }
    // A copy would restore the locale and LOCPATH a second time, at the end of its own lifetime.
    CommaLocale(const CommaLocale&) = delete;
    CommaLocale& operator=(const CommaLocale&) = delete;

    bool Active() const { return active_; }

private:
    bool TrySet() {
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8", "de_DE", "fr_FR"}) {
            // That the locale could be set does not prove a comma, so the separator itself is
            // checked before the name is accepted.
            if (std::setlocale(LC_ALL, name) && std::localeconv()->decimal_point[0] == ',') {
                active_ = true;
                return true;
            }
        }
        return false;
    }

    std::string saved_;
    std::optional<std::string> savedLocPath_;
    bool changedLocPath_ = false;
    bool active_ = false;
};

TEST(NumberText, ReadingAndFormattingIgnoreADecimalCommaLocale) {
    CommaLocale locale;
    // Skipping returns from the test, and the destructor still restores the locale.
    if (!locale.Active()) GTEST_SKIP() << "no locale with a decimal comma is available";
    // strtod follows the locale and would stop at the comma, giving 12, if it were not in effect;
    // the checks below would then prove nothing.
    ASSERT_EQ(std::strtod("12,5", nullptr), 12.5) << "the locale is not in effect";

    const NumberText point = ReadNumberText("12.5");
    EXPECT_EQ(point.status, NumberText::Status::Number);
    EXPECT_EQ(point.value, 12.5);
    EXPECT_EQ(ReadNumberText("2.5E-1").value, 0.25);
    EXPECT_EQ(ReadNumberText("12,5").status, NumberText::Status::NotANumber);
    EXPECT_EQ(FormatDouble(32767.5), "32767.5");
    // The failure message contains a formatted number as well, so it too must keep the point.
    try {
        (void)ToInt16(32767.5);
        ADD_FAILURE() << "ToInt16(32767.5) did not fail";
    } catch (const ComputationError& e) {
        EXPECT_STREQ(e.what(), "32767.5 left the 16-bit range");
    }
}

}  // namespace
}  // namespace rastrel
