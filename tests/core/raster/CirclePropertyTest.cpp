// Properties of the midpoint circle over a range of radii and centres:
// eight-way symmetry, closeness to the true circle and a closed outline.

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "DrawingRig.h"

namespace rastrel {
namespace {

using test::DrawingRig;
using test::Int;
using test::Px;

struct CircleCase {
    int cx, cy, r;
};

std::string Row(const CircleCase& c) {
    std::ostringstream out;
    out << "{" << c.cx << ", " << c.cy << ", " << c.r << "}";
    return out.str();
}

// What is wrong with the circle, or empty.
std::string Check(const CircleCase& c) {
    DrawingRig rig;
    rig.params.X0 = Int(c.cx);
    rig.params.Y0 = Int(c.cy);
    rig.params.Radius = static_cast<std::int16_t>(c.r);
    const test::Drawing d = rig.Circle();
    if (!d.error.empty()) return d.error;
    if (d.pixels.empty() || d.pixels.size() % 8 != 0) return std::to_string(d.pixels.size()) + " calls";

    std::set<Px> offsets;
    for (Px p : d.pixels) offsets.insert({p.x - c.cx, p.y - c.cy});
    std::ostringstream why;
    const long long r2 = static_cast<long long>(c.r) * c.r;
    for (Px o : offsets) {
        for (Px image : {Px{o.y, o.x}, Px{-o.x, o.y}, Px{o.x, -o.y}}) {
            if (!offsets.count(image)) {
                why << "offset " << o << " is there, its mirror " << image << " is not";
                return why.str();
            }
        }
        // Within about half a pixel of the circle: |x^2 + y^2 - r^2| <= r
        // means |sqrt(x^2 + y^2) - r| <= r / (sqrt(x^2 + y^2) + r) < 1/2 + a little.
        const long long off = static_cast<long long>(o.x) * o.x + static_cast<long long>(o.y) * o.y - r2;
        if (std::llabs(off) > c.r) {
            why << "offset " << o << " is " << off << " off x^2 + y^2 = r^2";
            return why.str();
        }
        // A closed outline: every pixel touches at least two others.
        int neighbours = 0;
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                neighbours += (dx != 0 || dy != 0) && offsets.count({o.x + dx, o.y + dy});
        if (c.r > 0 && neighbours < 2) {
            why << "offset " << o << " has " << neighbours << " neighbours: a gap";
            return why.str();
        }
    }
    return {};
}

TEST(CircleProperty, SymmetricCloseToTheCircleAndClosed) {
    std::vector<CircleCase> cases;
    for (const auto& [cx, cy] : {std::pair{0, 0}, {3, -5}, {-17, 11}, {1000, -2000}})
        for (int r = 0; r <= 120; ++r) cases.push_back({cx, cy, r});
    for (int r : {181, 500, 1000, 4096, 9999, 16000}) cases.push_back({0, 0, r});

    int failures = 0;
    std::string report;
    for (const CircleCase& c : cases) {
        const std::string why = Check(c);
        if (!why.empty() && ++failures <= 10) report += "\n  " + Row(c) + ": " + why;
    }
    EXPECT_EQ(failures, 0) << "circles {cx, cy, r} that fail (first ten):" << report;
}

}  // namespace
}  // namespace rastrel
