/*
 * Confirms that the drawings to be timed are comparable and that the longest lines behave as
 * stated. Each case is drawn by the program's own path, kept as a reference image, and then
 * repeated on the same surface by direct writes and by QPainter. After that a table of claims is
 * tried, each saying whether a long line draws whole or which failure stops it. Each check prints
 * its own line, and the result is one bool for all of them.
 */
#include "Checks.h"

#include <cstdio>
#include <optional>
#include <string>

#include "DrawCases.h"
#include "model/ComputationError.h"

namespace rastrel::bench {

namespace {

using namespace rastrel::choice;

// Reads each row as 32-bit pixels, so the image must have that format. The whole value is
// compared, alpha included.
long long CountPixels(const QImage& image, QRgb colour) {
    long long n = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) n += row[x] == colour;
    }
    return n;
}

// The failure a drawing ends with, or nothing when it draws whole.
std::optional<std::string> FailureOf(const DrawCase& c) {
    QImageSurface surface(kCanvasWidth, kCanvasHeight);
    DrawingParams params;
    Configure(params, surface, c);
    try {
        DrawFull(PlotTarget{params, surface}, c);
    } catch (const ComputationError& e) {
        return std::string(e.what());
    }
    return std::nullopt;
}

bool CheckSamePicture(const DrawCase& c) {
    QImageSurface surface(kCanvasWidth, kCanvasHeight);
    const QRgb black = kBlack.Pixel();

    DrawingParams params;
    Configure(params, surface, c);
    DrawFull(PlotTarget{params, surface}, c);
    const QImage full = surface.Snapshot();

    const std::vector<CanvasPixel> pixels = RecordCanvasPixels(surface, c);
    surface.Clear();
    // The stride is given in pixels, hence the row's bytes divided by four; it may be larger than
    // the width.
    WritePixels(ImageBits(surface), surface.Image().bytesPerLine() / 4, surface.Width(), surface.Height(),
                pixels, surface.DrawColour().Pixel());
    const bool same = surface.Image() == full;
    // Thin cases have no strokes to compare, so this stays true for them.
    bool clipped = true;
    if (IsThick(c)) {
        const std::vector<CartesianPixel> points = RecordPenPoints(surface, c);
        surface.Clear();
        WriteStrokes(ImageBits(surface), surface.Image().bytesPerLine() / 4, surface.Width(), surface.Height(),
                     points, StrokesOf(surface, c), surface.DrawColour().Pixel());
        clipped = surface.Image() == full;
    }

    surface.Clear();
    // A QImage that shares its data copies it when painted on, which would move the bits to
    // another address. The same address before and after shows that QPainter worked on the
    // surface's own pixels.
    const uchar* before = surface.Image().constBits();
    PaintWithQPainter(ImageOf(surface), c);
    const bool inPlace = surface.Image().constBits() == before;
    const long long painted = CountPixels(surface.Image(), black);

    // The number of calls can exceed the pixels set, because a pixel drawn twice is counted once
    // in the image.
    std::printf("check %-28s PutPixel calls %9zu, pixels set %7lld; QPainter sets %7lld%s%s%s\n", c.name,
                pixels.size(), CountPixels(full, black), painted,
                same ? "" : "  FAILED: the direct writes differ from the program's picture",
                clipped ? "" : "  FAILED: the clipped strokes differ from the program's picture",
                inPlace ? "" : "  FAILED: QPainter did not paint on the surface's pixels");
    // The QPainter picture only has to be non-empty and in place: its pixels need not be the same
    // as the program's, so the two counts are just printed side by side.
    return same && clipped && inPlace && painted > 0;
}

struct Claim {
    const char* what;
    DrawCase drawing;
    bool fails;
    const char* mentions;  // a part of the failure's message, when it fails
};

DrawCase Longest(const char* algo, int x0, int x1, int thickness) {
    return {"", Shape::Line, x0, 0, x1, 0, 0, algo, thickness, kRectangularPen, true};
}

bool CheckClaim(const Claim& claim) {
    const std::optional<std::string> failure = FailureOf(claim.drawing);
    bool holds = failure.has_value() == claim.fails;
    // The message is looked at only when a failure was expected and came, so a line that fails for
    // another reason does not pass.
    if (holds && failure && claim.mentions) holds = failure->find(claim.mentions) != std::string::npos;
    std::printf("check %s: %s%s\n", claim.what, failure ? ("fails: " + *failure).c_str() : "draws whole",
                holds ? "" : "  FAILED: not as expected");
    return holds;
}

}  // namespace

bool RunChecks() {
    bool ok = true;
    // The check stands to the left of &&, so it runs even when an earlier one has failed.
    for (const DrawCase& c : Cases()) ok = CheckSamePicture(c) && ok;

    // A 15-wide pen reaches 7 columns to either side. From -32761 to 32760 it covers -32761 - 7 =
    // -32768 to 32760 + 7 = 32767, exactly the 16-bit range; one column further at either end
    // gives -32769 or 32768, and the pen's column fails.
    const Claim claims[] = {
        {"(-32761,0)-(32760,0) Simple, rect 15", Longest(kSimple, -32761, 32760, 15), false, nullptr},
        {"(-32762,0)-(32760,0) Simple, rect 15", Longest(kSimple, -32762, 32760, 15), true, "pen's column"},
        {"(-32761,0)-(32761,0) Simple, rect 15", Longest(kSimple, -32761, 32761, 15), true, "pen's column"},
        {"(-32761,0)-(32760,0) DDA, rect 15", Longest(kDDA, -32761, 32760, 15), true, "step counter"},
        {"(-32761,0)-(32760,0) Bresenham, rect 15", Longest(kBresenham, -32761, 32760, 15), true,
         "decision value"},
        {"(-32768,0)-(32767,0) Simple, rect 15", Longest(kSimple, -32768, 32767, 15), true, "pen's column"},
        {"(-32768,0)-(32767,0) DDA, rect 15", Longest(kDDA, -32768, 32767, 15), true, "pen's column"},
        {"(-32768,0)-(32767,0) Bresenham, rect 15", Longest(kBresenham, -32768, 32767, 15), true,
         "pen's column"},
        {"(-32768,0)-(32767,0) DDA, thin", Longest(kDDA, -32768, 32767, 1), true, "step counter"},
        {"(-32768,0)-(32767,0) Bresenham, thin", Longest(kBresenham, -32768, 32767, 1), true,
         "decision value"},
    };
    for (const Claim& claim : claims) ok = CheckClaim(claim) && ok;
    return ok;
}

}  // namespace rastrel::bench
