// Properties of the line rasterisers over every first-octant line in a box,
// checked against the exact line in integer arithmetic, not against a second
// run of the algorithms.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "DrawingRig.h"

namespace rastrel {
namespace {

using test::Drawing;
using test::DrawingRig;
using test::Int;
using test::Px;

struct Ends {
    int x0, y0, x1, y1;
};

std::string Row(const Ends& e) {
    std::ostringstream out;
    out << "{" << e.x0 << ", " << e.y0 << ", " << e.x1 << ", " << e.y1 << "}";
    return out.str();
}

// Every line 0 <= dy <= dx <= 30 from a few start points, and a few long ones
// near the limit of the 16-bit decision value.
std::vector<Ends> FirstOctantLines() {
    std::vector<Ends> lines;
    for (const auto& [x0, y0] : {std::pair{0, 0}, {-7, 3}, {5, -11}, {-30, -30}, {1000, -2000}})
        for (int dx = 0; dx <= 30; ++dx)
            for (int dy = 0; dy <= dx; ++dy) lines.push_back({x0, y0, x0 + dx, y0 + dy});
    for (const Ends e : {Ends{0, 0, 16383, 0}, {0, 0, 16383, 16383}, {-8000, -3000, 8383, 4141},
                         {-16000, 0, 383, 9999}, {-100, 7, 16283, 7 + 8191}})
        lines.push_back(e);
    return lines;
}

Drawing Draw(const Ends& e, const char* algo) {
    DrawingRig rig;
    rig.SetLine(Int(e.x0), Int(e.y0), Int(e.x1), static_cast<std::int16_t>(e.y1), algo);
    return rig.Line();
}

// The exact line's y at column x, as twice its distance above y0 over dx:
// y = y0 + dy * (x - x0) / dx. Nearest row, the upper one on a tie:
// floor(y + 1/2) = y0 + floor((2 * dy * k + dx) / (2 * dx)).
int NearestRowUpperOnTie(const Ends& e, int x) {
    const long long dx = e.x1 - e.x0, dy = e.y1 - e.y0, k = x - e.x0;
    if (dx == 0) return e.y0;
    return e.y0 + static_cast<int>((2 * dy * k + dx) / (2 * dx));
}
bool IsTie(const Ends& e, int x) {
    const long long dx = e.x1 - e.x0, dy = e.y1 - e.y0, k = x - e.x0;
    return dx != 0 && (2 * dy * k) % (2 * dx) == dx;
}

// Collects the failing lines, so that a failure prints them as table rows.
class Failures {
public:
    void Add(const Ends& e, const std::string& why) {
        if (++count_ <= 10) text_ += "\n  " + Row(e) + ": " + why;
    }
    ::testing::AssertionResult None() const {
        if (count_ == 0) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << count_ << " lines fail (first ten):" << text_;
    }

private:
    int count_ = 0;
    std::string text_;
};

// One pixel in each column from X0 to X1, in order, no warning, no failure.
void CheckFrame(const Ends& e, const Drawing& d, Failures& failures) {
    if (!d.error.empty()) return failures.Add(e, d.error);
    if (d.warnings != 0) return failures.Add(e, "warned");
    if (d.pixels.size() != static_cast<std::size_t>(e.x1 - e.x0 + 1))
        return failures.Add(e, std::to_string(d.pixels.size()) + " pixels");
    for (std::size_t i = 0; i < d.pixels.size(); ++i)
        if (d.pixels[i].x != e.x0 + static_cast<int>(i))
            return failures.Add(e, "pixel " + std::to_string(i) + " is in column " + std::to_string(d.pixels[i].x));
    if (d.pixels.front().y != e.y0 || d.pixels.back().y != e.y1)
        return failures.Add(e, "does not run from end to end: " + test::Describe(d.pixels));
}

TEST(LineProperty, BresenhamPicksTheNearestRowAndTheUpperOneOnATie) {
    Failures failures;
    for (const Ends& e : FirstOctantLines()) {
        const Drawing d = Draw(e, "Bresenhams Algorithm");
        CheckFrame(e, d, failures);
        for (const Px p : d.pixels)
            if (p.y != NearestRowUpperOnTie(e, p.x)) {
                std::ostringstream why;
                why << "column " << p.x << " has row " << p.y << ", nearest is " << NearestRowUpperOnTie(e, p.x);
                failures.Add(e, why.str());
                break;
            }
    }
    EXPECT_TRUE(failures.None());
}

TEST(LineProperty, SimpleAndDDAAgreeAndDifferFromTheNearestRowOnlyOnATie) {
    Failures failures;
    int ties = 0;
    for (const Ends& e : FirstOctantLines()) {
        const Drawing simple = Draw(e, "Simple Algorithm");
        const Drawing dda = Draw(e, "DDA Algorithm");
        CheckFrame(e, simple, failures);
        CheckFrame(e, dda, failures);
        if (simple.pixels != dda.pixels) {
            failures.Add(e, "Simple " + test::Describe(simple.pixels) + " but DDA " + test::Describe(dda.pixels));
            continue;
        }
        for (const Px p : simple.pixels) {
            const int nearest = NearestRowUpperOnTie(e, p.x);
            const bool tie = IsTie(e, p.x);
            ties += tie;
            // On a tie the exact y is nearest - 1/2: either neighbour is acceptable.
            if (tie ? (p.y != nearest && p.y != nearest - 1) : p.y != nearest) {
                std::ostringstream why;
                why << "column " << p.x << " has row " << p.y << ", nearest is " << nearest << (tie ? " (tie)" : "");
                failures.Add(e, why.str());
                break;
            }
        }
    }
    EXPECT_TRUE(failures.None());
    EXPECT_GT(ties, 0) << "the box holds no tie, so the tie rule went unchecked";
}

TEST(LineProperty, SimpleAndDDAAgreeOnEveryLineWhateverItsDirection) {
    Failures failures;
    for (const auto& [x0, y0] : {std::pair{0, 0}, {-3, 8}})
        for (int dx = -15; dx <= 15; ++dx)
            for (int dy = -15; dy <= 15; ++dy) {
                const Ends e{x0, y0, x0 + dx, y0 + dy};
                const Drawing simple = Draw(e, "Simple Algorithm");
                const Drawing dda = Draw(e, "DDA Algorithm");
                if (simple.pixels != dda.pixels || simple.warnings != dda.warnings)
                    failures.Add(e, "Simple " + test::Describe(simple.pixels) + " but DDA " +
                                        test::Describe(dda.pixels));
            }
    EXPECT_TRUE(failures.None());
}

}  // namespace
}  // namespace rastrel
