// How a value is shown in messages: shortened past 40 characters, control
// characters and malformed bytes escaped.

#include <gtest/gtest.h>

#include <string>

#include "model/ComputationError.h"
#include "model/ShownText.h"
#include "model/VariantValue.h"

namespace rastrel {
namespace {

std::string Times(std::size_t n, const std::string& s) {
    std::string all;
    for (std::size_t i = 0; i < n; ++i) all += s;
    return all;
}

TEST(ShownText, ShortensPastFortyCharactersAndCountsCharactersNotBytes) {
    struct Row {
        std::string value, shown;
    };
    const std::string e = "\xC3\xA9";  // U+00E9, two bytes
    const Row rows[] = {
        {"", ""},
        {Times(40, "a"), Times(40, "a")},
        {Times(41, "a"), Times(32, "a") + "... (41 characters)"},
        {Times(131031, "a"), Times(32, "a") + "... (131031 characters)"},
        {Times(40, e), Times(40, e)},  // 80 bytes, 40 characters
        {Times(41, e), Times(32, e) + "... (41 characters)"},
        // The cut falls after a whole character, never inside one.
        {Times(31, "a") + e + Times(10, "b"), Times(31, "a") + e + "... (42 characters)"},
        // A malformed byte is one character.
        {Times(32, "a") + "\xFF" + Times(7, "b"), Times(32, "a") + "\\xff" + Times(7, "b")},
    };
    for (const Row& r : rows)
        EXPECT_EQ(ShortenForMessage(r.value), r.shown) << r.value.size() << " bytes";
}

TEST(ShownText, EscapesControlCharactersAndMalformedBytes) {
    struct Row {
        std::string value, shown;
    };
    const Row rows[] = {
        {"\x1B[31m5", "\\x1b[31m5"},
        {"a\tb\nc\rd", "a\\tb\\nc\\rd"},
        {std::string("a\0b", 3), "a\\x00b"},
        {"\x7F", "\\x7f"},
        {"\xC2\x85", "\\u0085"},  // a C1 control
        {"\xC2\x9F", "\\u009f"},
        {"\xC2\xA0", "\xC2\xA0"},  // the no-break space is no control
        {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
        {"C:\\dir", "C:\\dir"},  // a backslash stays as typed
        {"\xFF", "\\xff"},
        {"\xE2\x82", "\\xe2\\x82"},                    // cut short
        {"\xC0\xAF", "\\xc0\\xaf"},                    // over-long
        {"\xF4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},  // beyond U+10FFFF
    };
    for (const Row& r : rows) EXPECT_EQ(ShortenForMessage(r.value), r.shown) << r.shown;
}

TEST(ShownText, EscapesWhatTurnsTheTextRoundAndLoneSurrogates) {
    struct Row {
        std::string value, shown;
    };
    const Row rows[] = {
        {"x\u202E", "x\\u202e"},  // right-to-left override
        {"7\u202Eabc", "7\\u202eabc"},
        {"\u202A\u202B\u202C\u202D", "\\u202a\\u202b\\u202c\\u202d"},  // embeddings, pop
        {"\u2066\u2067\u2068\u2069", "\\u2066\\u2067\\u2068\\u2069"},  // isolates
        {"a\u200Eb\u200Fc\u061Cd", "a\\u200eb\\u200fc\\u061cd"},        // marks
        // Their neighbours in the code are no controls.
        {"\u2029\u202F\u2065\u206A\u200D\u061B\u061D",
         "\u2029\u202F\u2065\u206A\u200D\u061B\u061D"},
        // A surrogate in three bytes: one character, shown by its code.
        {"\xED\xA0\x80", "\\ud800"},
        {"\xED\xBF\xBF", "\\udfff"},
        {"a\xED\xB0\x80" "b", "a\\udc00b"},
        {"\xED\xA0\x80\xED\xB0\x80", "\\ud800\\udc00"},  // a pair in CESU-8 is no character
        {"\xED\x9F\xBF", "\xED\x9F\xBF"},                  // U+D7FF, just below them
        {"\xED\xA0", "\\xed\\xa0"},                          // cut short: malformed bytes
        {"\xED\xC0\x80", "\\xed\\xc0\\x80"},
    };
    for (const Row& r : rows) EXPECT_EQ(ShortenForMessage(r.value), r.shown) << r.shown;
    // Each counts as one character towards the limits.
    EXPECT_EQ(ShortenForMessage(Times(40, "\u202E")), Times(40, "\\u202e"));
    EXPECT_EQ(ShortenForMessage(Times(41, "\xED\xA0\x80")),
              Times(32, "\\ud800") + "... (41 characters)");
}

TEST(ShownText, LimitsCountTheValueNotItsEscapes) {
    EXPECT_EQ(ShortenForMessage(Times(40, "\x1B")), Times(40, "\\x1b"));
    EXPECT_EQ(ShortenForMessage(Times(41, "\n")), Times(32, "\\n") + "... (41 characters)");
}

TEST(ShownText, FailureMessagesShowTheValueShortenedAndKeepItWhole) {
    const std::string typed = "\x1B[31m" + Times(131025, "5") + "x";
    try {
        (void)ToInt16(Labelled("X0", [&] { return VariantValue::Text(typed).ToNumber(); }));
        FAIL() << "no failure";
    } catch (const ComputationError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "X0 '\\x1b[31m" + Times(27, "5") + "... (131031 characters)' is not a number");
        EXPECT_EQ(e.Value(), typed);
    }
}

}  // namespace
}  // namespace rastrel
