#pragma once

#include <QColor>
#include <QPixmap>
#include <QRect>
#include <array>
#include <vector>

#include "inspect/Comparison.h"
#include "ui/ViewMapping.h"

class QPainter;

namespace rastrel::ui {

// How the compared drawings tell themselves apart on the magnified canvas:
// each has a fill colour and a marker shape, drawn in an ink that stands out
// on the fill. The colours are the blue, orange and bluish green of the
// Okabe-Ito palette, which viewers with any of the common colour-vision
// deficiencies still tell apart; they also come out as three different greys
// (dark, light, middle), and the shapes tell them apart in any case.
enum class Marker { Disc, Square, Triangle };
struct DrawingLook {
    QColor fill;
    QColor ink;
    Marker marker;
    const char* colourName;
    const char* markerName;
};
inline const std::array<DrawingLook, 3> kDrawingLooks{{
    {QColor(0, 114, 178), QColor(255, 255, 255), Marker::Disc, "blue", "disc"},
    {QColor(230, 159, 0), QColor(0, 0, 0), Marker::Square, "orange", "square"},
    {QColor(0, 158, 115), QColor(0, 0, 0), Marker::Triangle, "bluish green", "triangle"},
}};

// Below this factor a block is too small to split: a pixel of several
// drawings is filled with kSharedFill.
inline constexpr int kSplitFromFactor = 4;
inline const QColor kSharedFill{64, 64, 64};
// From this factor up every part of a block carries its drawing's marker.
inline constexpr int kMarkersFromFactor = 6;

// The parts of a pixel's block that show the drawings it belongs to: the
// block, less its first row and column where the grid runs, split into
// `count` vertical stripes of whole device pixels, left to right in the
// order of the drawings; stripe k spans [k * w / count, (k + 1) * w / count)
// of the inside width w.
std::vector<QRect> Stripes(const QRect& block, bool grid, int count);
// The square a stripe's marker fills, centred in the stripe: three fifths of
// its height, but a pixel short of its sides, and at least 3 device pixels.
QRect MarkerBox(const QRect& stripe);

// One pixel's block: its drawings' fills and, from kMarkersFromFactor, their markers.
void PaintMarkedBlock(QPainter& painter, const QRect& block, unsigned members, bool grid);
// The pixels of a comparison that meet the exposed rectangle, with the exact
// shape when asked for: over the fills and under the markers, or, below
// kMarkersFromFactor, under the fills.
void PaintComparison(QPainter& painter, const ViewMapping& m, const QRect& exposed, QSize picture,
                     const inspect::Comparison& comparison, bool grid, bool exact);

// A block of `side` device pixels as the canvas shows a pixel of these drawings.
QPixmap SampleBlock(unsigned members, int side);

}  // namespace rastrel::ui
