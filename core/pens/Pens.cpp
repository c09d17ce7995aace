/*
 * Thickens a point that is already plotted, one PutPixel at a time. PlotWithPen picks the pen by
 * name; each pen works out its extent from Thickness, passes it through CheckReach and only then
 * sets pixels.
 */
#include "pens/Pens.h"

namespace rastrel {
namespace {

// The coordinates a stroke reaches must stay 16-bit; a run or square that
// would go beyond fails before any of its pixels is set.
void CheckReach(const char* subject, int from, int to) {
    Labelled(subject, [&] {
        // ToInt16 is called only for its range failure; the results are dropped.
        ToInt16(Number::Int32(from));
        ToInt16(Number::Int32(to));
    });
}

}  // namespace

void PlotWithPen(const PlotTarget& t, std::int16_t x, std::int16_t y) {
    const std::string& pen = t.params.PenPrimitive;
    if (pen == choice::kPixelReplication) {
        PixelReplicate(t, x, y);
    } else if (pen == choice::kRectangularPen) {
        RectangularPen(t, x, y);
    }
}

void PixelReplicate(const PlotTarget& t, std::int16_t x, std::int16_t y) {
    const std::int16_t width = t.params.Thickness;
    // Width 2 gives 0.5, rounded to 0 above and 1 below.
    const std::int16_t above = ToInt16(RoundHalfEven(static_cast<double>(Sub16(width, 1)) / 2.0));
    const int below = width - 1 - above;
    CheckReach("the pen's row", y - below, y + above);
    for (int i = 0; i < above; ++i) PutPixel(t, x, static_cast<std::int16_t>(y + i + 1));
    for (int j = 0; j < below; ++j) PutPixel(t, x, static_cast<std::int16_t>(y - j - 1));
}

void RectangularPen(const PlotTarget& t, std::int16_t x, std::int16_t y) {
    // Stored before the reach checks, so a width raised from 4 to 5 stays 5 even when the stroke
    // then fails.
    if (t.params.Thickness % 2 == 0) t.params.Thickness = Add16(t.params.Thickness, 1);
    const int half = (t.params.Thickness - 1) / 2;
    CheckReach("the pen's column", x - half, x + half);
    CheckReach("the pen's row", y - half, y + half);
    // Counting in int lets the loop end at 32767, where a 16-bit counter could not step past.
    for (int i = x - half; i <= x + half; ++i)
        for (int j = y - half; j <= y + half; ++j)
            PutPixel(t, static_cast<std::int16_t>(i), static_cast<std::int16_t>(j));
}

}  // namespace rastrel
