#pragma once

#include <cstdint>
#include <vector>

#include "canvas/ForwardingSurface.h"
#include "canvas/GridSurface.h"

namespace rastrel {

// One pixel that a drawing asked the canvas to set.
struct PixelWrite {
    int canvasX = 0,
        canvasY = 0;  // the canvas pixel (the floor of the coordinate); may be off the canvas
    std::int16_t x = 0, y = 0;  // the Cartesian point that was plotted
    Rgb before;                 // the pixel's colour before this write; black when off the canvas
};

// Logs the write of the Cartesian point (x, y) at the canvas pixel (cx, cy)
// with the colour it replaces; the pixel's storage when it is on the grid,
// null otherwise.
inline std::uint32_t* LogWrite(std::vector<PixelWrite>& log, const GridSurface::Memory& grid,
                               int cx, int cy, int x, int y) {
    // Each field is stored in place: a write put together aside and copied
    // whole would be read back before its parts have landed.
    PixelWrite& w = log.emplace_back();
    w.canvasX = cx;
    w.canvasY = cy;
    w.x = static_cast<std::int16_t>(x);
    w.y = static_cast<std::int16_t>(y);
    if (static_cast<unsigned>(cx) >= static_cast<unsigned>(grid.width) ||
        static_cast<unsigned>(cy) >= static_cast<unsigned>(grid.height))
        return nullptr;
    std::uint32_t* stored = grid.bits + cy * grid.stride + cx;
    w.before = Rgb::FromPixel(*stored);
    return stored;
}

// Passes every operation on to a grid canvas and logs each pixel write with
// the colour it replaces. The origin it is given must be the one the drawing
// plots about, as a single-precision value: every canvas coordinate is then
// the origin plus a 16-bit offset, exactly.
//
// A drawing on it may take the native path although a step observer is set:
// whoever draws on a logging surface promises that the observer only takes
// note of the steps and changes nothing the drawing reads (the canvas, its
// colour, the parameters).
class LoggingSurface final : public ForwardingSurface {
  public:
    LoggingSurface(GridSurface& canvas, std::vector<PixelWrite>& log, float originX, float originY);

    GridSurface& Canvas() { return canvas_; }
    std::vector<PixelWrite>& Log() { return log_; }
    LoggingSurface* AsLogging() override { return this; }

    void SetPixel(float x, float y, Rgb colour) override;

  private:
    GridSurface& canvas_;
    std::vector<PixelWrite>& log_;
    float originX_, originY_;
    int originPixelX_, originPixelY_;  // the pixel that holds the origin
};

}  // namespace rastrel
