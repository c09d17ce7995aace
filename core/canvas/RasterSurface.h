#pragma once

#include "canvas/Rgb.h"

namespace rastrel {

class GridSurface;
class LoggingSurface;

// The operations the drawing code needs from a canvas. Canvas coordinates
// are pixels, (0, 0) the top-left pixel, y downwards. Coordinates come as
// single-precision numbers; one that ends in a half (an odd canvas size puts
// the centre there) means the pixel that contains it, so 200.5 is column
// 200. The same rule holds for pixels and lines.
class RasterSurface {
public:
    virtual ~RasterSurface() = default;

    virtual int Width() const = 0;
    virtual int Height() const = 0;
    // Sets one pixel, replacing what it showed; a point off the canvas is ignored.
    virtual void SetPixel(float x, float y, Rgb colour) = 0;
    // A straight line one pixel wide, both ends included, cut at the edges.
    virtual void Line(float x1, float y1, float x2, float y2, Rgb colour) = 0;
    // Fills the whole canvas with the background colour.
    virtual void Clear() = 0;
    // Makes the colour the background colour and fills the canvas with it.
    virtual void SetBackColour(Rgb colour) = 0;
    virtual Rgb BackColour() const = 0;
    virtual Rgb DrawColour() const = 0;
    // What is already drawn keeps its colours.
    virtual void SetDrawColour(Rgb colour) = 0;
    // New size in pixels. What fits stays; new area shows the background colour.
    virtual void Resize(int width, int height) = 0;
    // The surface as a grid of pixels in memory that may be written
    // directly, or null when it is none (the default).
    virtual GridSurface* AsGrid() { return nullptr; }
    // The surface as one that logs every pixel write, or null when it is none.
    virtual LoggingSurface* AsLogging() { return nullptr; }
};

}  // namespace rastrel
