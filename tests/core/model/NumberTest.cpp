// The numeric kinds: widening arithmetic, division, comparisons, rounding
// half to even, the 16-bit conversion and plain 16-bit arithmetic.

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "model/Number.h"

namespace rastrel {
namespace {

// Checks the arithmetic, comparison, rounding and narrowing of numbers, largely by looping over
// tables of inputs and expected results. Arithmetic rows pass through Apply, which turns an Op
// into the real operator, and then through Same, which demands equal kind and equal bits; KindName
// supplies the kind for the text of a mismatch. Where a failure's kind, value or message matters,
// ComputationError is caught by hand instead of with EXPECT_THROW. The tests share no state and
// can run in any order.
const char* KindName(NumberKind k) {
    switch (k) {
        case NumberKind::Int16: return "Int16";
        case NumberKind::Int32: return "Int32";
        case NumberKind::Single: return "Single";
        case NumberKind::Double: return "Double";
    }
    return "?";
}

// Exactly the same kind and the same value (the sign of a zero included).
::testing::AssertionResult Same(Number actual, Number expected) {
    // Bits are compared because == would take 0.0 for -0.0 and would refuse a NaN even against
    // itself. A single is compared by its own 32 bits, the other kinds through their double value.
    const bool sameValue = actual.Kind() == NumberKind::Single
                               ? std::bit_cast<std::uint32_t>(actual.AsFloat()) ==
                                     std::bit_cast<std::uint32_t>(expected.AsFloat())
                               : std::bit_cast<std::uint64_t>(actual.AsDouble()) ==
                                     std::bit_cast<std::uint64_t>(expected.AsDouble());
    if (actual.Kind() == expected.Kind() && sameValue) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << KindName(actual.Kind()) << ' ' << FormatNumber(actual) << ", expected "
           << KindName(expected.Kind()) << ' ' << FormatNumber(expected);
}

enum class Op { Add, Sub, Mul };

struct ArithCase {
    const char* what;
    Number a;
    Op op;
    Number b;
    Number result;
};

// Lets a table row hold the operator as data. The empty result after the switch is reached only by
// an Op outside the three enumerators.
Number Apply(const ArithCase& c) {
    switch (c.op) {
        case Op::Add: return c.a + c.b;
        case Op::Sub: return c.a - c.b;
        case Op::Mul: return c.a * c.b;
    }
    return {};
}

// The rows sit on the edges where the kind changes: 30000 - (-2767) is 32767 and still fits 16
// bits, while -32768 - 1 does not and becomes 32-bit. Widening is not undone: 60000 - 30000 would
// fit 16 bits, yet stays 32-bit because an operand was.
TEST(NumberArithmetic, ResultTakesTheWiderKindAndIntegersWidenInsteadOfFailing) {
    using N = Number;
    const ArithCase cases[] = {
        {"16-bit in range stays 16-bit", N::Int16(30000), Op::Sub, N::Int16(-2767), N::Int16(32767)},
        {"16-bit 30000 + 30000 is the 32-bit 60000", N::Int16(30000), Op::Add, N::Int16(30000), N::Int32(60000)},
        {"16-bit underflow widens", N::Int16(-32768), Op::Sub, N::Int16(1), N::Int32(-32769)},
        {"16-bit product widens", N::Int16(200), Op::Mul, N::Int16(-200), N::Int32(-40000)},
        {"32-bit back in the 16-bit range stays 32-bit", N::Int32(60000), Op::Sub, N::Int16(30000), N::Int32(30000)},
        {"32-bit overflow becomes a double", N::Int32(2147483647), Op::Add, N::Int16(1), N::Double(2147483648.0)},
        {"32-bit product overflow becomes a double", N::Int32(65536), Op::Mul, N::Int32(65536),
         N::Double(4294967296.0)},
        {"single with 16-bit is single, in single precision", N::Single(0.1f), Op::Add, N::Int16(1),
         N::Single(0.1f + 1.0f)},
        {"single origin minus a 16-bit offset", N::Single(150.5f), Op::Sub, N::Int16(-149), N::Single(299.5f)},
        {"double with single is double", N::Double(0.1), Op::Add, N::Single(0.5f), N::Double(0.6)},
        {"double with 16-bit is double", N::Int16(100), Op::Sub, N::Double(12.5), N::Double(87.5)},
        {"32-bit with double is double", N::Int32(70000), Op::Mul, N::Double(0.5), N::Double(35000.0)},
    };
    for (const ArithCase& c : cases) EXPECT_TRUE(Same(Apply(c), c.result)) << c.what;
}

// From 2^24 = 16777216 upwards singles step by 2, so adding 1 lands half-way and rounds to the
// even neighbour, the start value. The same sum with a double operand keeps the 1, which shows
// that the operand's kind decides the result.
TEST(NumberArithmetic, SingleArithmeticIsNotDoneInDouble) {
    // 16777216 + 1 is not representable in single precision.
    EXPECT_TRUE(Same(Number::Single(16777216.0f) + Number::Int16(1), Number::Single(16777216.0f)));
    EXPECT_TRUE(Same(Number::Double(16777216.0) + Number::Int16(1), Number::Double(16777217.0)));
}

// Even 4 / 2, which is whole, gives a double, and two singles give the double quotient 1.0 / 3.0.
// 0 / -10 must be -0.0: Same compares bits, so a plain 0 would fail here.
TEST(NumberDivision, IsAlwaysDoubleAndFailsOnAZeroDivisor) {
    EXPECT_TRUE(Same(Number::Int16(1) / Number::Int16(3), Number::Double(1.0 / 3.0)));
    EXPECT_TRUE(Same(Number::Int16(1) / Number::Int16(10), Number::Double(0.1)));
    EXPECT_TRUE(Same(Number::Int16(4) / Number::Int16(2), Number::Double(2.0)));
    EXPECT_TRUE(Same(Number::Int16(0) / Number::Int16(-10), Number::Double(-0.0)));
    EXPECT_TRUE(Same(Number::Single(1.0f) / Number::Single(3.0f), Number::Double(1.0 / 3.0)));

    // A negative zero counts as a zero divisor too.
    const Number zeros[] = {Number::Int16(0), Number::Int32(0), Number::Single(-0.0f), Number::Double(0.0)};
    for (const Number zero : zeros) {
        // 0 / 0 has to fail in the same way as 100 / 0, not yield a NaN.
        for (const Number dividend : {Number::Int16(100), Number::Int16(0)}) {
            try {
                (void)(dividend / zero);
                // Reached only if the division returned. ADD_FAILURE does not end the test, so the
                // remaining pairs are still tried.
                ADD_FAILURE() << FormatNumber(dividend) << " / " << KindName(zero.Kind()) << " 0 did not fail";
            } catch (const ComputationError& e) {
                EXPECT_EQ(e.Kind(), FailureKind::DivisionByZero);
                // The failure carries the dividend as text, here "100" or "0", and not the
                // divisor.
                EXPECT_EQ(e.Value(), FormatNumber(dividend));
            }
        }
    }
}

TEST(NumberComparison, ComparesValuesAcrossKinds) {
    EXPECT_TRUE(Number::Int16(3) < Number::Double(3.5));
    EXPECT_TRUE(Number::Double(3.0) <= Number::Int16(3));
    EXPECT_FALSE(Number::Double(3.0) < Number::Int16(3));
    EXPECT_TRUE(Number::Int32(60000) > Number::Int16(32767));
    EXPECT_TRUE(Number::Single(0.5f) >= Number::Double(0.5));
    EXPECT_TRUE(Number::Single(0.1f) > Number::Double(0.1));  // 0.1f is a little above 0.1
    // A NaN is unordered, so the result must be false. Writing <= as the negation of > would give
    // true here.
    EXPECT_FALSE(Number::Double(std::nan("")) <= Number::Int16(0));
}

// Ties go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. The row just below 0.5 catches
// rounding done as floor(x + 0.5), since that sum itself rounds up to 1. 1e300 catches a detour
// through a 64-bit integer.
TEST(NumberRounding, RoundHalfEven) {
    struct Row {
        double in, out;
    };
    const Row rows[] = {
        {0.5, 0},   {1.5, 2},   {2.5, 2},    {3.5, 4},     {-0.5, 0},     {-1.5, -2},
        {-2.5, -2}, {2.4999, 2}, {2.5000001, 3}, {-2.5000001, -3}, {7, 7},  {-7.25, -7},
        {0.49999999999999994, 0},                 // the largest double below 0.5
        {4503599627370495.5, 4503599627370496.0}, // the last half: odd below, so up
        {4503599627370494.5, 4503599627370494.0},
        {-4503599627370495.5, -4503599627370496.0},
        {1e300, 1e300},
    };
    // EXPECT_EQ compares with ==, so a row's 0 also accepts the -0.0 that -0.5 may round to.
    for (const Row& r : rows) EXPECT_EQ(RoundHalfEven(r.in), r.out) << "RoundHalfEven(" << FormatDouble(r.in) << ")";
    EXPECT_TRUE(std::isinf(RoundHalfEven(std::numeric_limits<double>::infinity())));
    // A NaN equals nothing, itself included, so it cannot be a row of the table.
    EXPECT_TRUE(std::isnan(RoundHalfEven(std::nan(""))));
}

// The range is judged after rounding, not before. -32768.5 lies below the range but ties to the
// even -32768 and fits; 32767.5 ties to the even 32768 and overflows, as does -32768.6, which
// rounds to -32769.
TEST(NumberConversion, ToInt16RoundsHalfToEvenAndChecksTheRange) {
    struct Row {
        double in;
        int out;
    };
    const Row rows[] = {
        {2.5, 2}, {3.5, 4}, {-2.5, -2}, {-0.5, 0}, {0.5, 0}, {-1.5, -2}, {12.5, 12}, {13.5, 14},
        {32767.4, 32767}, {32766.5, 32766}, {-32768.5, -32768}, {-32767.5, -32768}, {-0.0, 0},
    };
    for (const Row& r : rows) EXPECT_EQ(ToInt16(r.in), r.out) << "ToInt16(" << FormatDouble(r.in) << ")";

    // Infinity and NaN are reported as overflow too, so a caller has one failure kind to handle.
    const double overflows[] = {32767.5, 32768, -32768.6, -32769, 1e10,
                                std::numeric_limits<double>::infinity(), std::nan("")};
    for (const double v : overflows) {
        try {
            (void)ToInt16(v);
            ADD_FAILURE() << "ToInt16(" << FormatDouble(v) << ") did not fail";
        } catch (const ComputationError& e) {
            EXPECT_EQ(e.Kind(), FailureKind::Overflow) << FormatDouble(v);
        }
    }
}

TEST(NumberConversion, ToInt16OfIntegerKinds) {
    EXPECT_EQ(ToInt16(Number::Int32(-32768)), -32768);
    EXPECT_EQ(ToInt16(Number::Int32(32767)), 32767);
    EXPECT_EQ(ToInt16(Number::Single(2.5f)), 2);
    // The widened sum itself is fine; only turning it into 16 bits fails.
    const Number sum = Number::Int16(30000) + Number::Int16(30000);
    try {
        (void)ToInt16(sum);
        ADD_FAILURE() << "ToInt16(60000) did not fail";
    } catch (const ComputationError& e) {
        EXPECT_EQ(e.Kind(), FailureKind::Overflow);
        // The message shows the widened value, 60000, and not the operands that led to it.
        EXPECT_STREQ(e.what(), "60000 left the 16-bit range");
    }
    EXPECT_THROW((void)ToInt16(Number::Int32(-32769)), ComputationError);
}

TEST(NumberConversion, ToFloat32AndToFloat64) {
    EXPECT_EQ(ToFloat32(Number::Double(0.1)), 0.1f);
    // 16777217 lies half-way between two singles and goes to the even one.
    EXPECT_EQ(ToFloat32(Number::Int32(16777217)), 16777216.0f);  // nearest single
    // Widening is exact, so the expected value is the double equal to 0.1f, which is not the
    // double 0.1.
    EXPECT_EQ(ToFloat64(Number::Single(0.1f)), static_cast<double>(0.1f));
    EXPECT_EQ(ToFloat64(Number::Int16(-32768)), -32768.0);
}

// These functions take and return plain 16-bit values, so they have no wider kind to move to. The
// accepted rows end exactly on a limit: 2 * -16384 is -32768 and fits, while 2 * 16384 is 32768
// and must fail.
TEST(NumberPlain16, IsExactAndFailsInsteadOfWidening) {
    EXPECT_EQ(Add16(32766, 1), 32767);
    EXPECT_EQ(Sub16(-32767, 1), -32768);
    EXPECT_EQ(Mul16(2, -16384), -32768);
    EXPECT_EQ(Neg16(-32767), 32767);

    struct Row {
        const char* what;
        // A pointer to the function under test, so that one loop serves all three binary
        // operations.
        std::int16_t (*op)(std::int16_t, std::int16_t);
        std::int16_t a, b;
    };
    const Row overflows[] = {
        {"32767 + 1", Add16, 32767, 1},
        {"-32768 - 1", Sub16, -32768, 1},
        {"0 - -32768", Sub16, 0, -32768},
        {"2 * 16384", Mul16, 2, 16384},
        {"-2 * 16385", Mul16, -2, 16385},
    };
    for (const Row& r : overflows) {
        try {
            (void)r.op(r.a, r.b);
            ADD_FAILURE() << r.what << " did not fail";
        } catch (const ComputationError& e) {
            EXPECT_EQ(e.Kind(), FailureKind::Overflow) << r.what;
        }
    }
    // -32768 has no positive counterpart in 16 bits, which makes it the one value that cannot be
    // negated.
    EXPECT_THROW((void)Neg16(-32768), ComputationError);
}

}  // namespace
}  // namespace rastrel
