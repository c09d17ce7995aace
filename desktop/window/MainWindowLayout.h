#pragma once

#include <QRect>

namespace rastrel::ui {

// A rectangle in points (1/72 inch), floating-point.
struct PointRect {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
};

// Where the main window puts the controls that sit directly on its client
// area, all in points.
struct MainWindowLayout {
    PointRect frameData;
    PointRect cmdDrawLine;
    PointRect cmdDrawCircle;
    PointRect cmdRefresh;
    PointRect picArea;
};

// The designed sizes, in points (20 twips to the point).
inline constexpr double kFrameDataWidth = 1695 / 20.0;   // 84.75
inline constexpr double kFrameDataHeight = 4335 / 20.0;  // 216.75
inline constexpr double kButtonWidth = 1095 / 20.0;      // 54.75
inline constexpr double kButtonHeight = 375 / 20.0;      // 18.75
inline constexpr double kCanvasLeft = 225 / 20.0;        // 11.25
inline constexpr double kCanvasTop = 225 / 20.0;         // 11.25

// The layout for a client area of width x height points: the panel 10 points
// from the right and bottom edges, the three buttons in a column above it
// (Draw Line lowest, then Draw Circle, then Refresh, 10 points apart, 10
// points right of the panel's left edge), the canvas filling the rest up to
// 18.75 points short of the bottom edge and of the panel. A client area too
// small for that (below 30 points high, or narrower than the panel plus 40)
// gives a canvas of zero size in that direction; the other controls keep
// their places by the same rules, partly off the window.
//
// At a `scale` other than 1 (presenting), the layout is that of a client
// area `scale` times smaller, with every place and size then taken `scale`
// times: the controls grow and keep their designed proportions and spacing.
MainWindowLayout LayOutMainWindow(double width, double height, double scale = 1.0);

// The scale at which to lay out a client area of width x height points when
// `scale` is wanted: `scale` itself when every control lies inside the area
// at it, else the largest of 1.75, 1.5 and 1.25 below it at which they do,
// else 1.
double FittingScale(double width, double height, double scale);

// A rectangle in points as pixels at the given logical DPI (points * dpi / 72,
// each edge rounded to the nearest pixel).
QRect ToPixels(const PointRect& r, double dpiX, double dpiY);

}  // namespace rastrel::ui
