// What a comparison draws: the variants of each choice, one drawing that
// fails beside one that does not, and which drawings share each pixel.

#include <gtest/gtest.h>

#include "InspectRig.h"
#include "inspect/Comparison.h"

namespace rastrel {
namespace {

using inspect::CompareBy;
using inspect::Variant;

TEST(Comparison, EachChoiceVariesOneThingAndTakesTheRestFromTheParameters) {
    test::Scene s;
    s.Line("0", "0", "10", 3, choice::kDDA, 3, choice::kPixelReplication);
    struct Row {
        const char* name;
        inspect::CompareChoice choice;
        std::vector<Variant> want;
    };
    // Each row also fills fields its kind of choice must ignore: the algorithms row carries a pen
    // width of 7 yet wants 3, and the pens row names the Simple algorithm yet wants DDA. The
    // widths are wanted as given, 4 before 1.
    const Row rows[] = {
        {"algorithms, in the order chosen",
         {CompareBy::Algorithms, {choice::kBresenham, choice::kSimple}, 7, {1, 2}},
         {{choice::kBresenham, choice::kPixelReplication, 3},
          {choice::kSimple, choice::kPixelReplication, 3}}},
        {"the two pens at the chosen width",
         {CompareBy::Pens, {choice::kSimple}, 7, {1, 2}},
         {{choice::kDDA, choice::kPixelReplication, 7},
          {choice::kDDA, choice::kRectangularPen, 7}}},
        {"two widths",
         {CompareBy::Widths, {}, 7, {4, 1}},
         {{choice::kDDA, choice::kPixelReplication, 4},
          {choice::kDDA, choice::kPixelReplication, 1}}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(inspect::VariantsOf(r.choice, s.params), r.want);
    }
}

TEST(Comparison, AFailingDrawingStopsAloneAndKeepsWhatItPlotted) {
    // At y = 32766 a five-pixel run would reach 32768: the wide pen fails at
    // the first point, after its own pixel; the thin line draws all 11.
    test::Scene s;
    // The thickness of 1 set here plays no part in the result, since the variants bring their own
    // widths, 1 and 5.
    s.Line("0", "32766", "10", 32766, choice::kBresenham, 1, choice::kPixelReplication);
    const inspect::Comparison c = inspect::RunComparison(
        inspect::Shape::Line, s.params,
        inspect::VariantsOf({CompareBy::Widths, {}, 5, {1, 5}}, s.params), 160, 120);
    ASSERT_EQ(c.drawings.size(), 2u);
    EXPECT_FALSE(c.drawings[0].failure);
    // Asserted rather than expected, because the next line dereferences the failure.
    ASSERT_TRUE(c.drawings[1].failure);
    EXPECT_EQ(c.drawings[1].failure->kind, FailureKind::Overflow);
    EXPECT_EQ(c.metrics[0].plotted, 11u);
    EXPECT_EQ(c.metrics[1].plotted, 1u);
    EXPECT_FALSE(c.slopeWarning);
    // Bit i of the members stands for drawing i: 0b11 is both lines, 0b01 the thin one alone, and
    // 0 a point that neither plotted.
    EXPECT_EQ(c.MembersAt({0, 32766}), 0b11u);
    EXPECT_EQ(c.MembersAt({1, 32766}), 0b01u);
    EXPECT_EQ(c.MembersAt({10, 32766}), 0b01u);
    EXPECT_EQ(c.MembersAt({11, 32766}), 0u);
    EXPECT_EQ(c.MembersAt({0, 32765}), 0u);
    // The wide pen's single pixel is also the thin line's first, so 11 and 1 plotted pixels make
    // 11 marked ones, not 12.
    EXPECT_EQ(c.pixels.size(), 11u);
}

TEST(Comparison, TheRectangularPenRaisesTheWidthOfItsOwnCopy) {
    test::Scene s;
    s.Line("0", "0", "10", 20, choice::kSimple, 4, choice::kRectangularPen);
    const inspect::Comparison c = inspect::RunComparison(
        inspect::Shape::Line, s.params,
        inspect::VariantsOf({CompareBy::Pens, {}, 4, {1, 2}}, s.params), 160, 120);
    EXPECT_EQ(c.drawings[0].thicknessAfter, 4);  // pixel replication keeps it
    EXPECT_EQ(c.drawings[1].thicknessAfter, 5);
    EXPECT_EQ(s.params.Thickness, 4);
    // The line rises 20 over 10 columns, a slope of 2. The comparison carries the warning in its
    // own flag, and the scene's count stays at 0.
    EXPECT_TRUE(c.slopeWarning);
    EXPECT_EQ(s.warnings, 0);
}

TEST(Comparison, TellsHowFarItGotAndStopsWhenAsked) {
    // Two drawings: each drawing, each one's figures, then the marked pixels.
    test::Scene s;
    s.Line("0", "0", "30", 12, choice::kBresenham, 3, choice::kRectangularPen);
    const auto variants = inspect::VariantsOf({CompareBy::Pens, {}, 3, {1, 2}}, s.params);
    std::vector<std::pair<std::size_t, std::size_t>> calls;
    const auto all = inspect::RunComparison(inspect::Shape::Line, s.params, variants, 160, 120,
                                            [&](std::size_t done, std::size_t total) {
                                                calls.emplace_back(done, total);
                                                return true;
                                            });
    ASSERT_TRUE(all);
    // Two drawings, two sets of figures and one pass for the marked pixels make 5. The total is
    // the same in every call, and done starts at 1.
    const std::vector<std::pair<std::size_t, std::size_t>> want{{1, 5}, {2, 5}, {3, 5}, {4, 5}, {5, 5}};
    EXPECT_EQ(calls, want);
    // The same variants run without a callback serve as the reference: reporting progress must not
    // change the figures.
    const inspect::Comparison plain =
        inspect::RunComparison(inspect::Shape::Line, s.params, variants, 160, 120);
    ASSERT_EQ(all->metrics.size(), 2u);
    EXPECT_EQ(all->metrics[1].distinct, plain.metrics[1].distinct);
    EXPECT_EQ(all->pixels.size(), plain.pixels.size());

    std::size_t asked = 0;
    EXPECT_FALSE(inspect::RunComparison(inspect::Shape::Line, s.params, variants, 160, 120,
                                        [&](std::size_t done, std::size_t) {
                                            ++asked;
                                            // The first call has done at 1 and answers true; the
                                            // second has 2 and answers false, so the run yields no
                                            // comparison.
                                            return done < 2;
                                        }));
    EXPECT_EQ(asked, 2u);  // nothing after the answer to stop
}

}  // namespace
}  // namespace rastrel
