// The comparison in words and figures, as every front end shows it: the
// first choice, the table's rows and cells, and the note.

#include <gtest/gtest.h>

#include "InspectRig.h"
#include "inspect/ComparisonTable.h"

namespace rastrel {
namespace {

using inspect::CompareBy;

TEST(ComparisonTable, FirstChoiceFollowsTheShapeAndTheWidth) {
    test::Scene s;
    s.Circle("0", "0", 5, 1);
    inspect::CompareChoice c = inspect::FirstChoice(inspect::Shape::Circle, s.params);
    EXPECT_EQ(c.by, CompareBy::Pens);
    EXPECT_EQ(c.penWidth, 5);  // no pen now: the pens at 5, so that they differ
    EXPECT_EQ(c.widths, (std::array<std::int16_t, 2>{1, 2}));
    s.Line("0", "0", "10", 4, choice::kDDA, 15);
    c = inspect::FirstChoice(inspect::Shape::Line, s.params);
    EXPECT_EQ(c.by, CompareBy::Algorithms);
    EXPECT_EQ(c.algorithms, (std::vector<std::string>{choice::kSimple, choice::kDDA, choice::kBresenham}));
    EXPECT_EQ(c.penWidth, 15);
    EXPECT_EQ(c.widths, (std::array<std::int16_t, 2>{15, 14}));  // the widest against the one below
}

TEST(ComparisonTable, RowsAndCellsAsTheComparisonWindowShowsThem) {
    test::Scene s;
    s.Line("0", "0", "10", 4, choice::kBresenham, 4);
    const inspect::CompareChoice choice{CompareBy::Pens, {}, 4, {1, 2}};
    const inspect::Comparison c = inspect::RunComparison(
        inspect::Shape::Line, s.params, inspect::VariantsOf(choice, s.params), 160, 120);
    const std::vector<inspect::FigureRow> table = inspect::FigureTable(c);
    ASSERT_EQ(table.size(), 14u);
    EXPECT_EQ(table[0].caption, "Result");
    EXPECT_TRUE(table[0].text);
    EXPECT_EQ(table[0].cells, (std::vector<std::string>{"Drawn", "Drawn"}));
    EXPECT_EQ(table[1].cells, (std::vector<std::string>{"4", "5 (raised from 4)"}));
    EXPECT_EQ(table[2].caption, "Pixels plotted");
    EXPECT_FALSE(table[2].text);
    // 11 columns: the point and a run of 3 more; the point and its 5 x 5 square.
    EXPECT_EQ(table[2].cells, (std::vector<std::string>{"44", "286"}));
    EXPECT_EQ(table[6].caption, "Largest distance");
    EXPECT_EQ(table[13].caption, "Thickest width");
    EXPECT_EQ(inspect::DrawingLetter(1), "B");
    EXPECT_EQ(inspect::DrawingCaption(CompareBy::Pens, c.drawings[1].variant), choice::kRectangularPen);
    EXPECT_EQ(inspect::DrawingCaption(CompareBy::Widths, c.drawings[1].variant), "Width 4");
}

TEST(ComparisonTable, UnknownFiguresAndFailuresAndTheNote) {
    test::Scene s;
    s.Line("abc", "0", "3", 30, choice::kSimple);
    const inspect::Comparison c = inspect::RunComparison(
        inspect::Shape::Line, s.params,
        inspect::VariantsOf({CompareBy::Algorithms, {choice::kSimple}, 5, {1, 2}}, s.params), 160, 120);
    const std::vector<inspect::FigureRow> table = inspect::FigureTable(c);
    EXPECT_EQ(table[0].cells[0], "Stopped: X0 'abc' is not a number.");
    EXPECT_EQ(table[6].cells[0], "\u2014");  // no exact line to measure from
    EXPECT_EQ(table[12].cells[0], "\u2014");  // no pen, no stroke width
    EXPECT_EQ(inspect::ComparisonNote(c),
              "Each drawing runs on a copy of the parameters and on a canvas of its own: "
              "the picture and the parameters stay as they are.");

    s.Line("0", "0", "3", 30, choice::kSimple);
    const inspect::Comparison steep = inspect::RunComparison(
        inspect::Shape::Line, s.params,
        inspect::VariantsOf({CompareBy::Algorithms, {choice::kSimple}, 5, {1, 2}}, s.params), 160, 120);
    EXPECT_EQ(inspect::ComparisonNote(steep).rfind(
                  "Draw warns \u201cValue of m < 0 or > 1\u201d, \u201cMay Not Work Properly!!!\u201d before "
                  "this line.",
                  0),
              0u);
}

}  // namespace
}  // namespace rastrel
