// The portable floating-point reading and writing (fast_float and fmt, the
// WebAssembly build's) against the standard library's, which the native
// build uses: the same text for every double and float, the same value and
// range verdict for every text. A case that differs is printed as a row for
// the table of hand cases.

#include <gtest/gtest.h>

#include <bit>
#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>

#include "model/FloatChars.h"
#include "model/FloatCharsPortable.h"

namespace rastrel {
namespace {

constexpr int kRandomCases = 100'000;  // of each: doubles, floats, texts

const char* Verdict(FloatRead r) {
    switch (r) {
        case FloatRead::Ok: return "Ok";
        case FloatRead::OutOfRange: return "OutOfRange";
        case FloatRead::Invalid: break;
    }
    return "Invalid";
}

// Checks one double; a difference is printed as a row of WritesAsTheStandardLibraryDoes.
bool SameDoubleText(double v) {
    const std::string expected = WriteShortest(v);
    const std::string portable = portable::WriteShortest(v);
    char buffer[kShortestChars];
    const std::string intoBuffer(buffer, WriteShortestTo(buffer, v));
    if (expected == portable && intoBuffer == expected) return true;
    std::printf("    {%a, \"%s\"},  // portable: \"%s\"\n", v, expected.c_str(), portable.c_str());
    return false;
}

bool SameFloatText(float v) {
    const std::string expected = WriteShortest(v);
    const std::string portable = portable::WriteShortest(v);
    if (expected == portable) return true;
    std::printf("    {%af, \"%s\"},  // float; portable: \"%s\"\n", static_cast<double>(v),
                expected.c_str(), portable.c_str());
    return false;
}

bool SameGeneralText(double v) {
    const std::string expected = WriteGeneral(v, 17);
    const std::string portable = portable::WriteGeneral(v, 17);
    if (expected == portable) return true;
    std::printf("    {%a, \"%s\"},  // 17 digits; portable: \"%s\"\n", v, expected.c_str(), portable.c_str());
    return false;
}

bool SameReading(const std::string& text) {
    double expected = 0, portable = 0;
    const FloatRead e = ReadDouble(text, expected);
    const FloatRead p = portable::ReadDouble(text, portable);
    const bool same = e == p && (e != FloatRead::Ok || std::bit_cast<std::uint64_t>(expected) ==
                                                           std::bit_cast<std::uint64_t>(portable));
    if (same) return true;
    std::printf("    {\"%s\", FloatRead::%s, %a},  // portable: %s, %a\n", text.c_str(), Verdict(e),
                expected, Verdict(p), portable);
    return false;
}

TEST(FloatChars, WritesAsTheStandardLibraryDoes) {
    struct Row {
        double value;
        const char* text;
    };
    const Row rows[] = {
        {0.0, "0"},
        {-0.0, "-0"},
        {0.1, "0.1"},
        {-2.5, "-2.5"},
        {100.0, "100"},
        {1e15, "1e+15"},
        {1234567.0, "1234567"},
        {1e16, "1e+16"},
        {0.001, "0.001"},  // as long as 1e-03: fixed on a tie
        {0.0001, "1e-04"},
        {0.00001, "1e-05"},
        {123456789012.5, "123456789012.5"},
        {9007199254740994.0, "9007199254740994"},        // 2^53 + 2: exact digits
        {1152921504606846976.0, "1152921504606846976"},  // 2^60: fixed, exact digits
        {1e21, "1e+21"},
        {1e23, "1e+23"},
        {5e-324, "5e-324"},
        {1.7976931348623157e308, "1.7976931348623157e+308"},
        {INFINITY, "inf"},
        {-INFINITY, "-inf"},
        {NAN, "nan"},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(WriteShortest(r.value), r.text) << r.text;
        EXPECT_EQ(portable::WriteShortest(r.value), r.text) << r.text;
    }
    EXPECT_EQ(portable::WriteShortest(0.1f), "0.1");
    EXPECT_EQ(portable::WriteShortest(16777216.0f), "16777216");
    EXPECT_EQ(portable::WriteShortest(3.4028235e38f), "3.4028235e+38");
}

TEST(FloatChars, RandomDoublesAndFloatsGiveTheSameText) {
    std::mt19937_64 random(20261226);
    int differences = 0;
    for (int i = 0; i < kRandomCases; ++i) {
        // Every bit pattern: all exponents, subnormals, infinities and NaNs.
        const double any = std::bit_cast<double>(random());
        differences += !SameDoubleText(any);
        if (i % 4 == 0) differences += !SameGeneralText(any);
        differences += !SameFloatText(std::bit_cast<float>(static_cast<std::uint32_t>(random())));
    }
    // Whole numbers about 2^53 to 2^75, where fixed notation writes exact
    // digits, and values of the size drawings hold.
    std::uniform_real_distribution<double> power(50, 75), small(-40000, 40000);
    for (int i = 0; i < kRandomCases / 2; ++i) {
        differences += !SameDoubleText(std::round(std::exp2(power(random))));
        const double v = small(random);
        differences += !SameDoubleText(v);
        differences += !SameFloatText(static_cast<float>(v));
        differences += !SameDoubleText(std::round(v * 8) / 8);
    }
    EXPECT_EQ(differences, 0);
}

// A text of the number form: digits with a point somewhere, perhaps an
// exponent, now and then hundreds of digits, as a text box takes them.
std::string RandomNumberText(std::mt19937_64& random) {
    static const char kDigits[] = "0123456789";
    std::string t;
    if (random() % 3 == 0) t += '-';
    const std::size_t length = random() % 10 == 0 ? 1 + random() % 800 : 1 + random() % 20;
    const std::size_t point = random() % (length + 2);
    for (std::size_t i = 0; i < length; ++i) {
        if (i == point) t += '.';
        // Runs of zeros and nines meet the rounding boundaries.
        const auto pick = random() % 4;
        t += pick == 0 ? '0' : pick == 1 ? '9' : kDigits[random() % 10];
    }
    if (random() % 2 == 0) {
        t += random() % 2 ? 'e' : 'E';
        const auto sign = random() % 3;
        if (sign == 1) t += '-';
        if (sign == 2) t += '+';
        t += std::to_string(random() % 5 == 0 ? random() % 100000 : random() % 400);
    }
    return t;
}

TEST(FloatChars, RandomTextsReadToTheSameValue) {
    std::mt19937_64 random(14);
    int differences = 0;
    for (int i = 0; i < kRandomCases; ++i) {
        differences += !SameReading(RandomNumberText(random));
        // What the writing gives reads back to the value, by either reading.
        const double v = std::bit_cast<double>(random());
        if (!std::isfinite(v)) continue;
        differences += !SameReading(WriteShortest(v));
        double back = 0;
        EXPECT_EQ(portable::ReadDouble(WriteShortest(v), back), FloatRead::Ok);
        differences += std::bit_cast<std::uint64_t>(back) != std::bit_cast<std::uint64_t>(v);
    }
    EXPECT_EQ(differences, 0);
}

TEST(FloatChars, ReadsTheRangeEdgesAndRefusesWhatIsNoDecimal) {
    struct Row {
        const char* text;
        FloatRead verdict;
        double value;
    };
    const Row rows[] = {
        {"1e400", FloatRead::OutOfRange, 0},
        {"-1e400", FloatRead::OutOfRange, 0},
        {"1e-400", FloatRead::OutOfRange, 0},
        {"2.4703282292062327e-324", FloatRead::OutOfRange, 0},  // just under half the smallest
        {"2.4703282292062328e-324", FloatRead::Ok, 5e-324},
        {"1e-310", FloatRead::Ok, 1e-310},
        {"0e999999", FloatRead::Ok, 0},
        {"1.7976931348623158e308", FloatRead::Ok, 1.7976931348623157e308},
        {"9007199254740993", FloatRead::Ok, 9007199254740992.0},
        {"", FloatRead::Invalid, 0},
        {"+1", FloatRead::Invalid, 0},
        {" 1", FloatRead::Invalid, 0},
        {"1 ", FloatRead::Invalid, 0},
        {"0x10", FloatRead::Invalid, 0},
        {"1e", FloatRead::Invalid, 0},
    };
    for (const Row& r : rows) {
        for (const bool portableReading : {false, true}) {
            double v = 0;
            const FloatRead verdict =
                portableReading ? portable::ReadDouble(r.text, v) : ReadDouble(r.text, v);
            EXPECT_STREQ(Verdict(verdict), Verdict(r.verdict)) << r.text << portableReading;
            if (verdict == FloatRead::Ok) {
                EXPECT_EQ(v, r.value) << r.text;
            }
        }
    }
}

}  // namespace
}  // namespace rastrel
