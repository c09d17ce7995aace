#pragma once

#include <QtGlobal>

// The windows are designed in points (1/72 inch) and twips (1/1440 inch);
// the screen works in pixels at the widget's logical DPI.
namespace rastrel::ui {

inline double PointsToPixelsF(double points, double dpi) { return points * dpi / 72.0; }
inline int PointsToPixels(double points, double dpi) { return qRound(PointsToPixelsF(points, dpi)); }
inline int TwipsToPixels(double twips, double dpi) { return qRound(twips * dpi / 1440.0); }
inline double PixelsToPoints(double pixels, double dpi) { return pixels * 72.0 / dpi; }

}  // namespace rastrel::ui
