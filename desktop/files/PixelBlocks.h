#pragma once

#include <QByteArray>
#include <QImage>
#include <cstdint>
#include <vector>

namespace rastrel::ui {

// A rectangle of picture pixels that all have one colour (0xRRGGBB).
struct PixelBlock {
    int x = 0, y = 0, width = 0, height = 0;
    std::uint32_t colour = 0;
    friend bool operator==(const PixelBlock&, const PixelBlock&) = default;
};

// The pixels of a picture (RGB32) other than `skip` (0xRRGGBB) as rectangles
// of one colour that do not overlap: the runs of equal pixels along each row,
// a run continuing the same run (same columns, same colour) of the row above
// making that rectangle one row taller. Ordered by their last row, then by x.
// The cost is linear in the pixels; a picture of a few drawings on a plain
// background gives some thousands of rectangles where it has millions of pixels.
std::vector<PixelBlock> PixelBlocksOf(const QImage& picture, std::uint32_t skip);

// The picture as an SVG group for a view at `factor`: a rectangle of `back`
// (0xRRGGBB) the size of the whole picture, then one path per other colour,
// made of the rectangles of PixelBlocksOf, each picture pixel a square of
// factor x factor units, in whole units.
QByteArray PixelLayerSvg(const QImage& picture, std::uint32_t back, int factor);

}  // namespace rastrel::ui
