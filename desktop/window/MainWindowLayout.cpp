/*
 * Computes the main window's layout as plain arithmetic in points, with no widget involved.
 * FittingScale tries LayOutMainWindow at falling scales until the controls fit, and ToPixels
 * converts the result at the end.
 */
#include "window/MainWindowLayout.h"

#include <algorithm>

#include "widgets/Units.h"

namespace rastrel::ui {

namespace {

PointRect Scaled(const PointRect& r, double scale) {
    return {r.left * scale, r.top * scale, r.width * scale, r.height * scale};
}

bool Inside(const PointRect& r, double width, double height) {
    return r.left >= 0 && r.top >= 0 && r.left + r.width <= width && r.top + r.height <= height;
}

bool AllInside(const MainWindowLayout& l, double width, double height) {
    for (const PointRect* r :
         {&l.frameData, &l.cmdDrawLine, &l.cmdDrawCircle, &l.cmdRefresh, &l.picArea})
        if (!Inside(*r, width, height)) return false;
    return true;
}

}  // namespace

double FittingScale(double width, double height, double scale) {
    // A wanted scale of 1 or less is returned without a check.
    if (scale <= 1.0 || AllInside(LayOutMainWindow(width, height, scale), width, height))
        return scale;
    // The steps fall, so the first that fits is the largest. 1 is the last resort even when the
    // controls do not fit at it.
    for (const double step : {1.75, 1.5, 1.25})
        if (step < scale && AllInside(LayOutMainWindow(width, height, step), width, height))
            return step;
    return 1.0;
}

MainWindowLayout LayOutMainWindow(double width, double height, double scale) {
    if (scale != 1.0) {
        // Recurses once, at the default scale of 1.
        const MainWindowLayout u = LayOutMainWindow(width / scale, height / scale);
        return {Scaled(u.frameData, scale), Scaled(u.cmdDrawLine, scale),
                Scaled(u.cmdDrawCircle, scale), Scaled(u.cmdRefresh, scale),
                Scaled(u.picArea, scale)};
    }
    MainWindowLayout l;
    l.frameData.width = kFrameDataWidth;
    l.frameData.height = kFrameDataHeight;
    l.cmdDrawLine.width = l.cmdDrawCircle.width = l.cmdRefresh.width = kButtonWidth;
    l.cmdDrawLine.height = l.cmdDrawCircle.height = l.cmdRefresh.height = kButtonHeight;
    l.picArea.left = kCanvasLeft;
    l.picArea.top = kCanvasTop;

    // Each place builds on the ones set before it, so the order matters. For 800 x 600 points the
    // panel's top is 600 - 216.75 - 10 = 373.25, Draw Line's 344.5, Draw Circle's 315.75 and
    // Refresh's 287; the canvas is 675.25 x 570.
    l.frameData.left = width - l.frameData.width - 10;
    l.frameData.top = height - l.frameData.height - 10;
    l.cmdDrawLine.left = width - l.cmdDrawLine.width - 30;
    l.cmdDrawLine.top = l.frameData.top - l.cmdDrawLine.height - 10;
    l.cmdDrawCircle.left = l.cmdDrawLine.left;
    l.cmdDrawCircle.top = l.cmdDrawLine.top - l.cmdDrawLine.height - 10;
    l.cmdRefresh.left = l.cmdDrawLine.left;
    l.cmdRefresh.top = l.cmdDrawCircle.top - l.cmdDrawCircle.height - 10;
    l.picArea.height = std::max(0.0, height - 30);
    l.picArea.width = std::max(0.0, width - l.frameData.width - 30 - 10);
    return l;
}

QRect ToPixels(const PointRect& r, double dpiX, double dpiY) {
    // Rounding edges instead of sizes makes rectangles that share an edge in points share it in
    // pixels too.
    const int left = PointsToPixels(r.left, dpiX);
    const int top = PointsToPixels(r.top, dpiY);
    const int right = PointsToPixels(r.left + r.width, dpiX);
    const int bottom = PointsToPixels(r.top + r.height, dpiY);
    return QRect(left, top, right - left, bottom - top);
}

}  // namespace rastrel::ui
