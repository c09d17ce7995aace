#pragma once

#include <QColor>
#include <QPixmap>
#include <QRect>
#include <array>
#include <vector>

#include "inspect/Comparison.h"
#include "view/ViewMapping.h"

class QPainter;

namespace rastrel::ui {

// How the compared drawings tell themselves apart on the magnified canvas:
// each has a fill colour and a marker shape, drawn in an ink that stands out
// on the fill. The colours are the blue, orange and bluish green of the
// Okabe-Ito palette, which viewers with any of the common colour-vision
// deficiencies still tell apart; they also come out as three different greys
// (dark, light, middle), and the shapes tell them apart in any case. In high
// contrast the same three hues are purer and further apart, for everyone
// and in grey, with the same shapes and inks.
enum class Marker { Disc, Square, Triangle };
struct DrawingLook {
    QColor fill;
    QColor ink;
    Marker marker;
    const char* colourName;
    const char* markerName;
};
using DrawingLooks = std::array<DrawingLook, 3>;
inline const DrawingLooks kDrawingLooks{{
    {QColor(0, 114, 178), QColor(255, 255, 255), Marker::Disc, "blue", "disc"},
    {QColor(230, 159, 0), QColor(0, 0, 0), Marker::Square, "orange", "square"},
    {QColor(0, 158, 115), QColor(0, 0, 0), Marker::Triangle, "bluish green", "triangle"},
}};
inline const DrawingLooks kHighContrastLooks{{
    {QColor(0, 40, 220), QColor(255, 255, 255), Marker::Disc, "blue", "disc"},
    {QColor(255, 190, 0), QColor(0, 0, 0), Marker::Square, "yellow", "square"},
    {QColor(0, 180, 150), QColor(0, 0, 0), Marker::Triangle, "bluish green", "triangle"},
}};
// The looks of the current overlay style.
const DrawingLooks& CurrentDrawingLooks();

// Below this factor a block is too small to split: a pixel of several
// drawings is filled with the shared fill (kSharedFill, black in high contrast).
inline constexpr int kSplitFromFactor = 4;
inline const QColor kSharedFill{64, 64, 64};
QColor CurrentSharedFill();
// From this factor up every part of a block carries its drawing's marker.
inline constexpr int kMarkersFromFactor = 6;

// The parts of a pixel's block that show the drawings it belongs to: the
// block, less its first row and column where the grid runs, split into
// `count` vertical stripes of whole device pixels, left to right in the
// order of the drawings; stripe k spans [k * w / count, (k + 1) * w / count)
// of the inside width w.
std::vector<QRect> Stripes(const QRect& block, bool grid, int count);
// The square a stripe's marker fills, centred in the stripe: three fifths of
// its height, but a pixel short of its sides, and at least `least` device
// pixels (3 at the usual overlay style on a screen of ratio 1) as far as the
// stripe's height leaves a pixel above and below.
QRect MarkerBox(const QRect& stripe, int least = 3);

// One pixel's block: its drawings' fills and, from kMarkersFromFactor, their markers.
void PaintMarkedBlock(QPainter& painter, const QRect& block, unsigned members, bool grid);
// The pixels of a comparison that meet the exposed rectangle, with the exact
// shape when asked for: over the fills and under the markers, or, below
// kMarkersFromFactor, under the fills.
void PaintComparison(QPainter& painter, const ViewMapping& m, const QRect& exposed, QSize picture,
                     const inspect::Comparison& comparison, bool grid, bool exact);

// A block of `side` pixels as the canvas shows a pixel of these drawings, on
// a screen of device pixel ratio `ratio`: side x ratio device pixels, drawn
// in device pixels.
QPixmap SampleBlock(unsigned members, int side, double ratio = 1.0);

}  // namespace rastrel::ui
