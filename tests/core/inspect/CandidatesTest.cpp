// The candidates of a step and the verdicts of the guessing exercise, on
// small cases worked out by hand.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "InspectRig.h"
#include "inspect/Candidates.h"

namespace rastrel {
namespace {

using inspect::Candidates;
using inspect::Px;
using inspect::Recording;
using inspect::Shape;
using Kind = Candidates::Kind;
using test::Scene;

// Records a line in a scene of its own, so cases do not affect one another. Three coordinates are
// passed as text, which lets a case use a fraction such as "0.5"; the end y is an integer.
Recording LineOf(const std::string& x0, const std::string& y0, const std::string& x1, int y1,
                 const char* algo) {
    Scene s;
    s.Line(x0, y0, x1, y1, algo);
    return s.Record(Shape::Line);
}

// The centre is passed as text, so it can lie between pixels, as in "2.5".
Recording CircleOf(const std::string& x0, const std::string& y0, int radius) {
    Scene s;
    s.Circle(x0, y0, radius);
    return s.Record(Shape::Circle);
}

// One hand-worked step: which recording, which step of it, and what CandidatesOf should report.
struct Expect {
    const char* name;
    Recording rec;
    std::size_t step;
    Kind kind;
    std::vector<Px> candidates;
    Px chosen;
    double deciding;  // the decision value, or the exact y
    std::string choice;
};

// The Bresenham line to (4, 2) starts with p = 2*2 - 4 = 0, which moves NE; that adds 2*(2 - 4),
// so step 2 sees -4 and moves E. The DDA line has slope 0.5, so step 1 is at 0.5 and step 3 at
// 1.5; ties go to the even row, giving 0 and 2. The circle of radius 5 starts with p = 1.25 - 5 =
// -3.75; two moves E add 3 and 5, so step 3 sees 4.25 and moves SE.
TEST(Candidates, OfHandCheckedSteps) {
    // The Simple line to (22, 15) would be at exactly 7.5 in column 11, but 15.0 / 22.0 is
    // rounded, and the product falls just short, so row 7 wins. In the failing line p starts at
    // 600 - 100 = 500 and grows by 400 a step; at step 81 it would go from 32500 to 32900, past
    // the 16-bit limit of 32767. That step and the start point have no choice to show, so they
    // expect Kind::None and empty fields.
    const Expect cases[] = {
        {"Bresenham, p = 0 steps up",
         LineOf("0", "0", "4", 2, choice::kBresenham),
         1,
         Kind::Decision,
         {{1, 0}, {1, 1}},
         {1, 1},
         0,
         "NE"},
        {"Bresenham, p = -4 stays",
         LineOf("0", "0", "4", 2, choice::kBresenham),
         2,
         Kind::Decision,
         {{2, 1}, {2, 2}},
         {2, 1},
         -4,
         "E"},
        {"DDA, 0.5 rounds down to even",
         LineOf("0", "0", "4", 2, choice::kDDA),
         1,
         Kind::Rounded,
         {{1, 0}, {1, 1}},
         {1, 0},
         0.5,
         "rounded"},
        {"DDA, 1.5 rounds up to even",
         LineOf("0", "0", "4", 2, choice::kDDA),
         3,
         Kind::Rounded,
         {{3, 1}, {3, 2}},
         {3, 2},
         1.5,
         "rounded"},
        {"Simple, just below 7.5",
         LineOf("0", "0", "22", 15, choice::kSimple),
         11,
         Kind::Rounded,
         {{11, 7}, {11, 8}},
         {11, 7},
         11 * (15.0 / 22.0),
         "rounded"},
        {"Simple, typed x 1.5 lands in column 2",
         LineOf("0.5", "0", "4.5", 4, choice::kSimple),
         1,
         Kind::Rounded,
         {{2, 1}, {2, 2}},
         {2, 1},
         1,
         "rounded"},
        {"circle, p < 0 goes east",
         CircleOf("0", "0", 5),
         1,
         Kind::Circle,
         {{1, 5}, {1, 4}},
         {1, 5},
         -3.75,
         "E"},
        {"circle, p >= 0 goes south-east",
         CircleOf("0", "0", 5),
         3,
         Kind::Circle,
         {{3, 5}, {3, 4}},
         {3, 4},
         4.25,
         "SE"},
        {"circle about (2.5, 0): 3.5 rounds to 4",
         CircleOf("2.5", "0", 5),
         1,
         Kind::Circle,
         {{4, 5}, {4, 4}},
         {4, 5},
         -3.75,
         "E"},
        {"start point",
         LineOf("0", "0", "4", 2, choice::kBresenham),
         0,
         Kind::None,
         {},
         {0, 0},
         0,
         ""},
        {"failing step",
         LineOf("0", "0", "100", 300, choice::kBresenham),
         81,
         Kind::None,
         {},
         {0, 0},
         0,
         ""},
    };
    for (const Expect& e : cases) {
        SCOPED_TRACE(e.name);
        const Candidates c = inspect::CandidatesOf(e.rec, e.step);
        EXPECT_EQ(c.kind, e.kind);
        EXPECT_EQ(c.candidates, e.candidates);
        EXPECT_EQ(c.chosen, e.chosen);
        // Kind tells which field holds the deciding number. The comparison is exact: the quarters
        // and halves have exact doubles, and the Simple case writes its value as the same product
        // instead of a rounded decimal.
        EXPECT_EQ(e.kind == Kind::Rounded ? c.exactY : c.decision, e.deciding);
        EXPECT_EQ(c.choice, e.choice);
    }
}

TEST(Candidates, CircleStepsShowTheOctantPointAndItsSevenImages) {
    const Candidates c = inspect::CandidatesOf(CircleOf("0", "0", 5), 3);
    EXPECT_EQ(c.octantPoint, (Px{3, 4}));
    // Order counts in this comparison: the images run clockwise from the octant point (3, 4),
    // which is itself left out.
    EXPECT_EQ(c.images,
              (std::vector<Px>{{4, 3}, {4, -3}, {3, -4}, {-3, -4}, {-4, -3}, {-4, 3}, {-3, 4}}));
    // About (2.5, 0) every x sum is rounded on its own: 2.5 + 5 = 7.5 -> 8, 2.5 - 1 = 1.5 -> 2.
    const Candidates f = inspect::CandidatesOf(CircleOf("2.5", "0", 5), 1);
    EXPECT_EQ(f.octantPoint, (Px{4, 5}));
    // The remaining x sums are 2.5 + 1 = 3.5, which gives 4, and 2.5 - 5 = -2.5, which gives -2;
    // ties go to the even column on the negative side too.
    EXPECT_EQ(f.images,
              (std::vector<Px>{{8, 1}, {8, -1}, {4, -5}, {2, -5}, {-2, -1}, {-2, 1}, {2, 5}}));
}

TEST(Candidates, EveryLineColumnChoosesOneOfItsTwoNeighbours) {
    // Covers falling, flat and rising lines, up to ones steeper than 45 degrees (dy of 11 and 12
    // over 10 columns).
    for (const char* algo : {choice::kSimple, choice::kDDA, choice::kBresenham})
        for (int dy = -3; dy <= 12; ++dy) {
            // The trace gives the displacement; the line itself runs from (-2, 1) to (8, 1 + dy).
            SCOPED_TRACE(std::string(algo) + " to (10, " + std::to_string(dy) + ")");
            const Recording rec = LineOf("-2", "1", "8", 1 + dy, algo);
            // Step 0 is the start point, which has no candidates.
            for (std::size_t k = 1; k < rec.steps.size(); ++k) {
                const Candidates c = inspect::CandidatesOf(rec, k);
                // Must stop the test on failure, as the lines below index both candidates.
                ASSERT_EQ(c.candidates.size(), 2u);
                // The lower candidate comes first, with the other directly above it.
                EXPECT_EQ(c.candidates[1], (Px{c.candidates[0].x, c.candidates[0].y + 1}));
                EXPECT_EQ(c.chosen.x, c.candidates[0].x);
                EXPECT_TRUE(c.chosen == c.candidates[0] || c.chosen == c.candidates[1])
                    << "step " << k;
            }
        }
}

// The label over the current step, the one text both front ends show: the
// number as FormatDouble writes it (where JavaScript's own text would differ:
// -0, exponents, whole numbers past 2^53) and the row or move chosen.
TEST(Candidates, LabelOfTheCurrentStep) {
    const Recording bres = LineOf("0", "0", "4", 2, choice::kBresenham);
    const Recording dda = LineOf("0", "0", "4", 2, choice::kDDA);
    const Recording circle = CircleOf("0", "0", 5);
    const auto of = [](const Recording& rec, std::size_t k) { return inspect::CandidatesOf(rec, k); };
    // Builds a step by hand, for values that would be awkward to reach with a real line.
    const auto rounded = [](double exactY, int row) {
        Candidates c;
        c.kind = Kind::Rounded;
        c.exactY = exactY;
        // The column is arbitrary, as the label shows just the row.
        c.chosen = {3, row};
        c.choice = "rounded";
        return c;
    };
    const auto decided = [](Kind kind, double p, const char* move) {
        Candidates c;
        c.kind = kind;
        c.decision = p;
        c.choice = move;
        return c;
    };
    // The long shallow line starts with p = 2*7 - 30000 = -29986. The large whole number is 2^60,
    // which a double holds exactly, so its 19 digits are true ones. 0.1 + 0.2 is not the double
    // nearest 0.3 and needs 17 digits to be told apart from it. Steps of Kind::None give an empty
    // label.
    const struct {
        const char* name;
        Candidates step;
        std::string label;
    } cases[] = {
        {"Bresenham, p = 0 is a tie that steps up", of(bres, 1), "p = 0, chose NE"},
        {"Bresenham, negative p stays", of(bres, 2), "p = -4, chose E"},
        {"Bresenham, a long shallow line", of(LineOf("0", "0", "30000", 7, choice::kBresenham), 1),
         "p = -29986, chose E"},
        {"DDA, .5 rounds down to even", of(dda, 1), "y = 0.5 \u2192 0"},
        {"DDA, 1.5 rounds up to even", of(dda, 3), "y = 1.5 \u2192 2"},
        {"Simple, just below 7.5", of(LineOf("0", "0", "22", 15, choice::kSimple), 11),
         "y = 7.499999999999999 \u2192 7"},
        {"circle, fraction of a quarter, east", of(circle, 1), "p = -3.75, chose E"},
        {"circle, south-east", of(circle, 3), "p = 4.25, chose SE"},
        {"the start point has none", of(bres, 0), ""},
        {"a failing step has none", of(LineOf("0", "0", "100", 300, choice::kBresenham), 81), ""},
        {"negative .5 tie", rounded(-2.5, -2), "y = -2.5 \u2192 -2"},
        {"negative zero keeps its sign", rounded(-0.0, 0), "y = -0 \u2192 0"},
        {"a tiny exact y in scientific notation", rounded(1e-7, 0), "y = 1e-07 \u2192 0"},
        {"the edge of the 16-bit rows", rounded(-32768.5, -32768), "y = -32768.5 \u2192 -32768"},
        {"a whole number past 2^53 with its exact digits",
         decided(Kind::Decision, 1152921504606846976.0, "NE"), "p = 1152921504606846976, chose NE"},
        {"a huge value in scientific notation", decided(Kind::Circle, -1e21, "E"),
         "p = -1e+21, chose E"},
        {"a fraction with every digit", decided(Kind::Circle, 0.1 + 0.2, "SE"),
         "p = 0.30000000000000004, chose SE"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(inspect::LabelOf(c.step), c.label);
    }
}

TEST(Guess, VerdictsAndScore) {
    const Recording bres = LineOf("0", "0", "4", 2, choice::kBresenham);
    const Recording dda = LineOf("0", "0", "4", 2, choice::kDDA);
    const Recording circle = CircleOf("0", "0", 5);
    struct Row {
        // A reference, so the recordings must be locals that outlive the rows.
        const Recording& rec;
        std::size_t step;
        Px guess;
        bool right;
        double deciding;
        const char* text;
    };
    // A guess is right when it names the plotted pixel. The text reports the real choice either
    // way, so the first two rows differ in the opening word alone. For the DDA row the deciding
    // number is the exact y, 0.5, which ties to row 0 and makes (1, 1) wrong; for the others it is
    // p.
    const Row rows[] = {
        {bres, 1, {1, 1}, true, 0, "right: p = 0 >= 0, chose NE, plotted (1, 1)"},
        {bres, 1, {1, 0}, false, 0, "wrong: p = 0 >= 0, chose NE, plotted (1, 1)"},
        {bres, 2, {2, 1}, true, -4, "right: p = -4 < 0, chose E, plotted (2, 1)"},
        {dda, 1, {1, 1}, false, 0.5, "wrong: exact y = 0.5 rounds to 0, plotted (1, 0)"},
        {circle, 3, {3, 5}, false, 4.25, "wrong: p = 4.25 >= 0, chose SE, plotted (3, 4)"},
        {circle, 1, {1, 5}, true, -3.75, "right: p = -3.75 < 0, chose E, plotted (1, 5)"},
    };
    inspect::GuessScore score;
    // No guesses yet must still give a readable score.
    EXPECT_EQ(score.Text(), "0 of 0 right");
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        const inspect::Verdict v = inspect::Judge(inspect::CandidatesOf(r.rec, r.step), r.guess);
        EXPECT_EQ(v.right, r.right);
        EXPECT_EQ(v.deciding, r.deciding);
        EXPECT_EQ(v.text, r.text);
        score.Add(v);
    }
    // The first, third and last rows are the right ones.
    EXPECT_EQ(score.Right(), 3);
    EXPECT_EQ(score.Text(), "3 of 6 right");
    score.Reset();
    EXPECT_EQ(score.Text(), "0 of 0 right");
}

}  // namespace
}  // namespace rastrel
