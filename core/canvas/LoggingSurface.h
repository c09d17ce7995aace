#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "canvas/ForwardingSurface.h"
#include "canvas/GridSurface.h"
#include "raster/WalkStep.h"

namespace rastrel {

// One pixel that a drawing asked the canvas to set.
struct PixelWrite {
    int canvasX = 0,
        canvasY = 0;  // the canvas pixel (the floor of the coordinate); may be off the canvas
    std::int16_t x = 0, y = 0;  // the Cartesian point that was plotted
    Rgb before;                 // the pixel's colour before this write; black when off the canvas
};

// A canvas pixel whose colour a drawing changed, with the colour it showed
// before (as the grid stores it); offset is y * width + x on the canvas.
struct ReplacedPixel {
    std::uint32_t offset = 0;
    std::uint32_t pixel = 0;
};

// One step of a drawing's walk as a log keeps it: what the rasteriser
// reported and which writes were the step's: the writes numbered
// [begin, end) of the drawing, first the rasteriser's own points,
// [begin, own), then the pen's, [own, end). 64 bytes: a log keeps a step,
// never a write.
struct LoggedStep {
    WalkStep walk;  // as the rasteriser reported it; for a failing step only x is known
    std::uint32_t begin = 0, own = 0, end = 0;
    bool failed = false;  // the drawing stopped in this step; it is the last one

    LoggedStep() = default;
    // Field by field: the walk step was just put together on the stack field
    // by field, and a wider copy would wait for those stores to land.
    LoggedStep(const WalkStep& s, std::uint32_t from, std::uint32_t ownEnd, std::uint32_t to)
        : begin(from), own(ownEnd), end(to) {
        walk.x = s.x;
        walk.tested = s.tested;
        walk.after = s.after;
        walk.exactY = s.exactY;
        walk.branch = s.branch;
        walk.px = s.px;
        walk.py = s.py;
        walk.start = s.start;
        walk.hasDecision = s.hasDecision;
    }
};
static_assert(sizeof(LoggedStep) <= 64);

// What a logging surface keeps of a drawing. Not every write: the writes
// can be worked out again from the steps' points and the pen. Only what
// cannot be: the steps, how many pixels were asked for, the colour each
// changed canvas pixel showed before (every write stores the drawing
// colour, so a pixel that already showed it, or that the drawing wrote
// before, changes nothing), and the writes since the last step, for a step
// that fails half way (only the general path fails, and only it keeps them).
struct DrawingLog {
    std::uint64_t writes = 0;
    std::vector<LoggedStep> steps;
    std::vector<ReplacedPixel> replaced;
    std::vector<PixelWrite> recent;
    std::uint32_t ownPoints = 1;  // the rasteriser's own points in a step

    std::uint32_t stepped = 0;    // the writes of the steps so far

    // Ends a step: the writes since the last one are its. (The last step's
    // end is kept aside: read back from the step just stored, it would wait
    // for that store.)
    void AddStep(const WalkStep& s) {
        const std::uint32_t begin = stepped;
        stepped = static_cast<std::uint32_t>(writes);
        steps.emplace_back(s, begin, std::min(begin + ownPoints, stepped), stepped);
        recent.clear();
    }
};

// Notes the colour that the drawing colour is about to replace at the canvas
// pixel (cx, cy), when the pixel lies on the grid and shows another; gives
// where the pixel is stored then, and null when nothing changes.
inline std::uint32_t* NoteReplaced(DrawingLog& log, const GridSurface::Memory& grid, int cx,
                                   int cy, std::uint32_t pixel) {
    if (static_cast<unsigned>(cx) >= static_cast<unsigned>(grid.width) ||
        static_cast<unsigned>(cy) >= static_cast<unsigned>(grid.height))
        return nullptr;
    std::uint32_t* stored = grid.bits + cy * grid.stride + cx;
    if (*stored == pixel) return nullptr;
    log.replaced.push_back(
        {static_cast<std::uint32_t>(cy) * static_cast<std::uint32_t>(grid.width) +
             static_cast<std::uint32_t>(cx),
         *stored});
    return stored;
}

// Stores the drawing colour at the canvas pixel (cx, cy) when it lies on the
// grid, noting the colour it replaces when that differs.
inline void StoreLogged(DrawingLog& log, const GridSurface::Memory& grid, int cx, int cy,
                        std::uint32_t pixel) {
    if (std::uint32_t* stored = NoteReplaced(log, grid, cx, cy, pixel)) *stored = pixel;
}

// Passes every operation on to a grid canvas and keeps a DrawingLog of the
// pixel writes. The origin it is given must be the one the drawing plots
// about, as a single-precision value: every canvas coordinate is then the
// origin plus a 16-bit offset, exactly.
//
// A drawing on it may take the native path although a step observer is set:
// whoever draws on a logging surface promises that the observer only takes
// note of the steps and changes nothing the drawing reads (the canvas, its
// colour, the parameters). The native path then notes its steps in the log
// itself, without calling the observer, which must note them there too.
class LoggingSurface final : public ForwardingSurface {
  public:
    LoggingSurface(GridSurface& canvas, DrawingLog& log, float originX, float originY);

    GridSurface& Canvas() { return canvas_; }
    DrawingLog& Log() { return log_; }
    LoggingSurface* AsLogging() override { return this; }

    void SetPixel(float x, float y, Rgb colour) override;

  private:
    GridSurface& canvas_;
    DrawingLog& log_;
    float originX_, originY_;
    int originPixelX_, originPixelY_;  // the pixel that holds the origin
};

}  // namespace rastrel
