// Recording on the native path against recording on the general path:
// random drawings of every kind of value, recorded both ways on canvases
// that already show a picture, must log the same writes with the same
// replaced colours, the same steps and walk values, the same failure, the
// same Thickness and leave the same picture. A case that differs prints
// itself as a row for kRows.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "RandomDrawings.h"
#include "canvas/MemorySurface.h"
#include "inspect/Recording.h"

namespace rastrel {
namespace {

using inspect::Recording;
using test::Case;

// Drawings whose native walk hands over to the general one: in mid-line
// where the decision value, the step counter or the pen's reach would leave
// 16 bits (each then fails there), and before a circle's first point.
// Rows printed by a failing case go here too.
const Case kRows[] = {
    {"line", "Bresenhams Algorithm", "i:-16383", "i:-8191", "i:16383", 8000, 0, 1, "", 40, 30, "",
     ""},
    {"line", "DDA Algorithm", "t:-32768", "i:0", "t:32767", 0, 0, 1, "", 40, 30, "", ""},
    {"line", "DDA Algorithm", "i:32700", "i:0", "i:32767", 3, 0, 5, "Rectangular Pen", 40, 30, "",
     ""},
    {"line", "Simple Algorithm", "i:32700", "t:32760.5", "i:32767", 32767, 0, 4,
     "Pixel Replication", 41, 31, "", ""},
    {"circle", "", "i:0", "i:32760", "", 0, 12, 3, "Rectangular Pen", 40, 30, "", ""},
};

// A canvas with a picture on it, so that every replaced colour tells where
// it was read, and one that counts the pixels handed to it one by one.
class Canvas : public MemorySurface {
  public:
    Canvas(int width, int height) : MemorySurface(width, height) {
        const Memory m = PixelMemory();
        for (int y = 0; y < m.height; ++y)
            for (int x = 0; x < m.width; ++x)
                m.bits[y * m.stride + x] =
                    Rgb{static_cast<std::uint8_t>(x * 7), static_cast<std::uint8_t>(y * 5),
                        static_cast<std::uint8_t>((x + y) % 3)}
                        .Pixel();
        SetDrawColour(Rgb{10, 20, 30});
    }
    void SetPixel(float x, float y, Rgb colour) override {
        ++handed;
        MemorySurface::SetPixel(x, y, colour);
    }
    int handed = 0;
};

struct Outcome {
    Recording rec;
    std::vector<std::uint32_t> picture;
    int thickness = 0, warnings = 0, handed = 0;
};

Outcome RecordCase(const Case& c, DrawPath path) {
    Canvas canvas(c.width, c.height);
    DrawingParams params;
    c.Apply(params, canvas);
    Outcome o;
    o.rec = inspect::Record(
        c.shape == "line" ? inspect::Shape::Line : inspect::Shape::Circle, params, canvas,
        [&] { ++o.warnings; }, path);
    const GridSurface::Memory m = canvas.PixelMemory();
    for (int y = 0; y < m.height; ++y)
        o.picture.insert(o.picture.end(), m.bits + y * m.stride, m.bits + y * m.stride + m.width);
    o.thickness = params.Thickness;
    o.handed = canvas.handed;
    return o;
}

std::string Written(const inspect::PixelWrite& w) {
    std::ostringstream out;
    out << "(" << w.x << ", " << w.y << ") at [" << w.canvasX << ", " << w.canvasY << "] over "
        << std::hex << w.before.Pixel();
    return out.str();
}

std::string Written(const WalkStep& s) {
    std::ostringstream out;
    out << "x " << s.x << (s.start ? " start" : "") << (s.hasDecision ? " tested " : "")
        << (s.hasDecision ? std::to_string(s.tested) : "") << " " << (s.branch ? s.branch : "-")
        << " after " << s.after << " exact " << s.exactY << " at (" << s.px << ", " << s.py << ")";
    return out.str();
}

std::string Written(const inspect::Step& s) {
    return Written(s.walk) + " writes " + std::to_string(s.begin) + ".." + std::to_string(s.own) +
           ".." + std::to_string(s.end) + (s.failed ? " failed" : "");
}

// Bitwise, so that -0 and 0, or two NaNs, are told apart or matched as stored.
bool Same(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }
bool Same(const WalkStep& a, const WalkStep& b) {
    const bool branches =
        a.branch == b.branch || (a.branch && b.branch && !std::strcmp(a.branch, b.branch));
    return Same(a.x, b.x) && a.start == b.start && a.hasDecision == b.hasDecision &&
           Same(a.tested, b.tested) && branches && Same(a.after, b.after) &&
           Same(a.exactY, b.exactY) && a.px == b.px && a.py == b.py;
}

// The first way two recordings of a case differ, or nothing.
std::string Difference(const Outcome& got, const Outcome& want) {
    const Recording &g = got.rec, &w = want.rec;
    const auto failure = [](const Recording& r) {
        return r.failure ? r.failure->message + " (kind " +
                               std::to_string(static_cast<int>(r.failure->kind)) + ")"
                         : std::string("none");
    };
    if (failure(g) != failure(w)) return "failure " + failure(g) + ", expected " + failure(w);
    if (got.thickness != want.thickness || g.thicknessAfter != w.thicknessAfter)
        return "Thickness " + std::to_string(got.thickness) + ", expected " +
               std::to_string(want.thickness);
    if (got.warnings != want.warnings) return "a different number of warnings";
    const std::vector<inspect::PixelWrite> gw = g.Writes(), ww = w.Writes();
    for (std::size_t i = 0; i < std::min(gw.size(), ww.size()); ++i)
        if (Written(gw[i]) != Written(ww[i]))
            return "write " + std::to_string(i) + " " + Written(gw[i]) + ", expected " +
                   Written(ww[i]);
    if (gw.size() != ww.size())
        return std::to_string(gw.size()) + " writes, expected " + std::to_string(ww.size());
    for (std::size_t i = 0; i < std::min(g.steps.size(), w.steps.size()); ++i) {
        const inspect::Step &a = g.steps[i], &b = w.steps[i];
        if (!Same(a.walk, b.walk) || a.begin != b.begin || a.own != b.own || a.end != b.end ||
            a.failed != b.failed)
            return "step " + std::to_string(i) + " " + Written(a) + ", expected " + Written(b);
    }
    if (g.steps.size() != w.steps.size())
        return std::to_string(g.steps.size()) + " steps, expected " +
               std::to_string(w.steps.size());
    if (got.picture != want.picture) return "a different picture";
    return "";
}

void Compare(const Case& c, int& failures, int* handedFast = nullptr,
             int* handedGeneral = nullptr) {
    const Outcome general = RecordCase(c, DrawPath::General);
    const Outcome fast = RecordCase(c, DrawPath::Automatic);
    const std::string diff = Difference(fast, general);
    if (!diff.empty() && ++failures <= 10) ADD_FAILURE() << diff << "\n  " << c.Row();
    if (handedFast) *handedFast += fast.handed;
    if (handedGeneral) *handedGeneral += general.handed;
}

int CaseCount() {
    if (const char* n = std::getenv("RASTREL_RECORDED_CASES")) return std::atoi(n);
    return RASTREL_RECORDED_CASES;
}

TEST(FastRecording, AgreesWhereTheNativeWalkHandsOver) {
    int failures = 0;
    for (const Case& c : kRows) Compare(c, failures);
    // The lines run natively up to the column that fails.
    for (std::size_t i = 0; i < 4; ++i) {
        const Outcome o = RecordCase(kRows[i], DrawPath::Automatic);
        EXPECT_TRUE(o.rec.Failed()) << kRows[i].Row();
        EXPECT_GT(o.rec.steps.size(), 20u) << kRows[i].Row();
    }
}

TEST(FastRecording, AgreesWithTheGeneralRecordingOnRandomDrawings) {
    test::CaseMaker maker(20261223);
    int failures = 0, handedFast = 0, handedGeneral = 0;
    const int count = CaseCount();
    for (int i = 0; i < count && failures < 10; ++i)
        Compare(maker.Next(), failures, &handedFast, &handedGeneral);
    // Most pixels went straight to memory: the native path did record.
    EXPECT_LT(handedFast * 2, handedGeneral);
}

// Where the values allow it, only what the general code plots comes through
// the surface: the start point of a line, nothing of a circle.
TEST(FastRecording, TakesTheNativePathWhereTheValuesAllowIt) {
    const Case thinLine{
        "line", "Bresenhams Algorithm", "i:-20", "i:-3", "i:20", 9, 0, 1, "", 60, 40, "", ""};
    const Case thickCircle{"circle",          "", "i:3", "i:-2", "", 0, 15, 4,
                           "Rectangular Pen", 60, 40,    "",     ""};
    EXPECT_EQ(RecordCase(thinLine, DrawPath::Automatic).handed, 1);
    EXPECT_EQ(RecordCase(thinLine, DrawPath::General).handed, 41);
    EXPECT_EQ(RecordCase(thickCircle, DrawPath::Automatic).handed, 0);
    int failures = 0;
    Compare(thinLine, failures);
    Compare(thickCircle, failures);
}

}  // namespace
}  // namespace rastrel
