// The dynamic value: empty, numbers and typed texts in arithmetic, the
// conversions, ToText and the counting loop.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/VariantValue.h"

namespace rastrel {
namespace {

VariantValue I(int v) { return Number::Int16(static_cast<std::int16_t>(v)); }
VariantValue T(const char* s) { return VariantValue::Text(s); }

TEST(VariantValue, TextsTakePartAsTheDoubleTheyDenote) {
    struct Row {
        const char* what;
        Number result;
        NumberKind kind;
        double value;
    };
    // The operations run while this table is being built, so one that throws ends the test before
    // a single row is compared.
    const Row rows[] = {
        {"X1 - X0 with X0 typed '12.5'", I(100) - T("12.5"), NumberKind::Double, 87.5},
        {"two texts", T("100") - T("12.5"), NumberKind::Double, 87.5},
        {"a whole-number text is still a double", T("3") + I(4), NumberKind::Double, 7},
        {"blanks and leading zeros", T(" 007 ") * I(2), NumberKind::Double, 14},
        {"exponent", T("2.5E-1") + I(0), NumberKind::Double, 0.25},
        {"empty counts as the 16-bit 0", VariantValue() + I(5), NumberKind::Int16, 5},
        {"empty minus empty", VariantValue() - VariantValue(), NumberKind::Int16, 0},
        {"16-bit with 16-bit widens", I(30000) + I(30000), NumberKind::Int32, 60000},
        {"division of 16-bit values", I(1) / I(3), NumberKind::Double, 1.0 / 3.0},
        {"division of texts", T("1") / T("8"), NumberKind::Double, 0.125},
    };
    for (const Row& r : rows) {
        // The kind is checked beside the value because AsDouble gives 7 for a whole number and for
        // a double alike. 30000 + 30000 = 60000 does not fit 16 bits, so that sum must come back
        // as Int32.
        EXPECT_EQ(r.result.Kind(), r.kind) << r.what;
        EXPECT_EQ(r.result.AsDouble(), r.value) << r.what;
    }
}

TEST(VariantValue, ConversionsOfTextsAndEmpty) {
    EXPECT_EQ(ToInt16(T("12.5")), 12);
    EXPECT_EQ(ToInt16(T("13.5")), 14);
    EXPECT_EQ(ToInt16(T(" 007 ")), 7);
    EXPECT_EQ(ToInt16(T("-7")), -7);
    EXPECT_EQ(ToInt16(VariantValue()), 0);
    EXPECT_EQ(ToFloat32(VariantValue()), 0.0f);
    EXPECT_EQ(ToFloat64(T("0.1")), 0.1);
    EXPECT_EQ(RoundHalfEven(T("2.5")), 2.0);
    // 32767.5 is half-way, and its even neighbour 32768 is one too many for 16 bits, so the
    // conversion throws instead of wrapping or clamping.
    EXPECT_THROW((void)ToInt16(T("32767.5")), ComputationError);
}

TEST(VariantValue, ComparisonsAreNumericWithEmptyAsZero) {
    EXPECT_TRUE(VariantValue() < I(1));
    EXPECT_TRUE(VariantValue() <= I(0));
    EXPECT_TRUE(I(0) >= VariantValue());
    EXPECT_FALSE(VariantValue() > I(0));
    // Rounding or cutting the text to 16 bits first would make it 10 and turn this comparison
    // false.
    EXPECT_TRUE(T("10.5") > I(10));
    EXPECT_TRUE(Number::Single(200.5f) > I(200));
}

TEST(VariantValue, ATextThatIsNoNumberFailsOnlyWhenUsed) {
    // The empty text belongs in this list: unlike the empty value, which counts as 0, it is a text
    // that holds no number.
    for (const char* text : {"abc", "", "-", " ", "1,5", "12.5.1"}) {
        const VariantValue v = T(text);  // storing never fails
        EXPECT_EQ(ToText(v), text);
        try {
            (void)(v + I(1));
            // Reached only when the addition returns. Without it a missing exception would pass
            // unnoticed, since the checks sit in the catch block.
            ADD_FAILURE() << "'" << text << "' + 1 did not fail";
        } catch (const ComputationError& e) {
            EXPECT_EQ(e.Kind(), FailureKind::NotANumber) << "'" << text << "'";
            EXPECT_EQ(e.Value(), text);
            EXPECT_EQ(std::string(e.what()), "'" + std::string(text) + "' is not a number");
        }
        EXPECT_THROW((void)ToInt16(v), ComputationError) << "'" << text << "'";
        EXPECT_THROW((void)(I(1) < v), ComputationError) << "'" << text << "'";
        EXPECT_THROW((void)(I(1) / v), ComputationError) << "'" << text << "'";
    }
    try {
        (void)T("1e400").ToNumber();
        ADD_FAILURE() << "'1e400' did not fail";
    } catch (const ComputationError& e) {
        // 1e400 is well formed but larger than a double can hold, so it is reported as Overflow
        // and not as NotANumber.
        EXPECT_EQ(e.Kind(), FailureKind::Overflow);
    }
}

TEST(VariantValue, DivisionByZeroFails) {
    // Zero is judged by value, so the negative zero text and the empty value are refused as
    // divisors just like a plain 0.
    for (const VariantValue& zero : {I(0), T("0"), T("-0.0"), VariantValue()}) {
        try {
            (void)(I(100) / zero);
            ADD_FAILURE() << "100 / '" << ToText(zero) << "' did not fail";
        } catch (const ComputationError& e) {
            EXPECT_EQ(e.Kind(), FailureKind::DivisionByZero);
        }
    }
    // Zero over zero throws too and does not yield a NaN.
    EXPECT_THROW((void)(I(0) / I(0)), ComputationError);
}

TEST(VariantValue, ToText) {
    struct Row {
        VariantValue v;
        const char* text;
    };
    const Row rows[] = {
        {VariantValue(), ""},   {I(0), "0"},          {I(-7), "-7"},           {I(100), "100"},
        {I(-32768), "-32768"},  {Number::Int32(60000), "60000"},               {T("12.5"), "12.5"},
        {T(" 007 "), " 007 "},  {T("abc"), "abc"},    {T(""), ""},             {T("+1e2"), "+1e2"},
    };
    for (const Row& r : rows) EXPECT_EQ(ToText(r.v), r.text);
    // The centre as the side panel puts it together.
    const auto centre = [](const VariantValue& x, const VariantValue& y) {
        return "(" + ToText(x) + "," + ToText(y) + ")";
    };
    EXPECT_EQ(centre(I(0), I(0)), "(0,0)");
    EXPECT_EQ(centre(T("12.5"), T("-3")), "(12.5,-3)");
    EXPECT_EQ(centre(T(" 7"), I(0)), "( 7,0)");
}

TEST(VariantValue, AssignmentReplacesContentAndKind) {
    VariantValue v = T("abc");
    v = Number::Int16(3);
    EXPECT_FALSE(v.IsText());
    EXPECT_EQ(ToText(v), "3");
    EXPECT_EQ(v.Kind(), ValueKind::Int16);

    VariantValue copy = T("12.5");
    // Taken before copy is reassigned, so it shows that the two values share no content.
    const VariantValue original = copy;
    copy = Number::Double(1);
    EXPECT_EQ(ToText(original), "12.5");
    EXPECT_EQ(ToFloat64(original), 12.5);
}

// Runs the counting loop and gives back what the body saw.
std::vector<double> Seen(const VariantValue& s, const VariantValue& e) {
    VariantValue v;
    std::vector<double> seen;
    // The body reads the counter through v itself, so the loop has to set v before each pass; v
    // starts out empty here.
    CountingLoop(v, s, e, [&] { seen.push_back(ToFloat64(v)); });
    return seen;
}

TEST(VariantValue, CountingLoop) {
    struct Row {
        const char* what;
        VariantValue s, e;
        std::vector<double> seen;
    };
    // The end is included when the counter hits it exactly, otherwise the loop stops at the last
    // value below it: from 10.5 the next value after 12.5 would be 13.5, past 13. The row ending
    // at 32767 matters because stepping on from there gives 32768, which must not fail as a 16-bit
    // overflow.
    const Row rows[] = {
        {"'3' to '1': no pass", T("3"), T("1"), {}},
        {"0 to 0: one pass", I(0), I(0), {0}},
        {"empty to empty: one pass", VariantValue(), VariantValue(), {0}},
        {"'10.5' to 13", T("10.5"), I(13), {10.5, 11.5, 12.5}},
        {"-2 to '0.5'", I(-2), T("0.5"), {-2, -1, 0}},
        {"up to the end of the 16-bit range without failing", I(32766), I(32767), {32766, 32767}},
        {"past the 16-bit range", I(32767), Number::Int32(32769), {32767, 32768, 32769}},
    };
    for (const Row& r : rows) EXPECT_EQ(Seen(r.s, r.e), r.seen) << r.what;

    // ToInt16 of the fractional counter rounds each value half to even.
    VariantValue v;
    std::vector<int> columns;
    CountingLoop(v, T("10.5"), I(13), [&] { columns.push_back(ToInt16(v)); });
    // The counter runs 10.5, 11.5, 12.5, so column 12 comes twice and column 11 is skipped.
    EXPECT_EQ(columns, (std::vector<int>{10, 12, 12}));
}

TEST(VariantValue, CountingLoopReadsItsBoundsOnceBeforeTheFirstPass) {
    VariantValue end = I(3);
    VariantValue v;
    int passes = 0;
    CountingLoop(v, I(1), end, [&] {
        ++passes;
        end = Number::Int16(100);  // moving the end later changes nothing
    });
    EXPECT_EQ(passes, 3);

    // One pair has a bad start and the other a bad end; both must be converted before the body
    // runs, so no pass may happen in either case.
    for (const auto& [s, e] : {std::pair{T("abc"), I(3)}, std::pair{I(0), T("")}}) {
        int bodies = 0;
        EXPECT_THROW(CountingLoop(v, s, e, [&] { ++bodies; }), ComputationError);
        EXPECT_EQ(bodies, 0);
    }
}

}  // namespace
}  // namespace rastrel
