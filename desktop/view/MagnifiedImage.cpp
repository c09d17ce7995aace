/*
 * Draws an enlarged picture by precomputing, for each output column, which picture column it shows
 * and how far into that square it lies. For each picture row it builds up to three finished rows
 * (plain, grid line, dots), and each output row is then a copy of one of them. Scrolling may put
 * the rectangle partly outside the picture, so coordinates can be negative.
 */
#include "view/MagnifiedImage.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "view/CanvasOverlay.h"

namespace rastrel::ui {

namespace {

// Rounds down, where C++ division rounds toward zero: FloorDiv(-1, 4) is -1, not 0, so a point
// just left of the picture is not taken for column 0. Needs b > 0.
int FloorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }
// Stays within 0 to b - 1 for a negative a too: Mod(-1, 4) is 3.
int Mod(int a, int b) { return a - FloorDiv(a, b) * b; }

QRgb Blend(QRgb under, QColor over) {
    const int a = over.alpha();
    const auto mix = [a](int u, int o) { return (o * a + u * (255 - a)) / 255; };
    return qRgb(mix(qRed(under), over.red()), mix(qGreen(under), over.green()),
                mix(qBlue(under), over.blue()));
}

// The weights add up to 1000, so the limit is grey level 128: grey 127 gives 127,000 and is dark,
// grey 128 is not.
bool IsDark(QRgb c) { return qRed(c) * 299 + qGreen(c) * 587 + qBlue(c) * 114 < 128'000; }

}  // namespace

QRgb UnderGrid(QRgb pixel) { return Blend(pixel, kGridColour); }

QRgb UnderDot(QRgb pixel) {
    return IsDark(pixel) ? Blend(pixel, QColor(255, 255, 255, 190))
                         : Blend(pixel, QColor(0, 0, 0, 150));
}

void RenderMagnified(const QImage& picture, const ViewMapping& m, const QRect& rect, bool grid,
                     bool dots, QRgb outside, QImage& out) {
    // The caller's image is kept when it already fits, so rendering the same size again allocates
    // nothing here.
    if (out.size() != rect.size() || out.format() != QImage::Format_RGB32)
        out = QImage(rect.size(), QImage::Format_RGB32);
    if (rect.isEmpty()) return;
    const int f = m.factor;
    const int w = rect.width();
    const int half = f / 2;
    // The content column of each output column, and for each its picture column (-1 beyond it).
    std::vector<int> column(static_cast<std::size_t>(w));
    std::vector<int> within(static_cast<std::size_t>(w));
    for (int x = 0; x < w; ++x) {
        const int c = rect.left() + x + m.scroll.x();
        const int i = FloorDiv(c, f);
        column[static_cast<std::size_t>(x)] = i >= 0 && i < picture.width() ? i : -1;
        within[static_cast<std::size_t>(x)] = Mod(c, f);
    }
    std::vector<QRgb> plain(static_cast<std::size_t>(w)), lined(plain.size()), dotted(plain.size());
    // No valid row is negative, so -2 forces a build for the first row inside the picture.
    int lastRow = -2;  // the picture row the three row kinds were built for
    for (int y = 0; y < rect.height(); ++y) {
        auto* dst = reinterpret_cast<QRgb*>(out.scanLine(y));
        const int c = rect.top() + y + m.scroll.y();
        const int j = FloorDiv(c, f);
        if (j < 0 || j >= picture.height()) {
            std::fill(dst, dst + w, outside);
            continue;
        }
        // At factor 8, up to eight successive output rows share one build; only the copy at the
        // end of the loop is repeated.
        if (j != lastRow) {
            lastRow = j;
            // Each colour is worked out once per picture pixel, not per device pixel.
            const auto* src = reinterpret_cast<const QRgb*>(picture.constScanLine(j));
            int lastColumn = -2;
            QRgb p = outside, underGrid = outside, underDot = outside;
            for (std::size_t x = 0; x < plain.size(); ++x) {
                const int i = column[x];
                if (i < 0) {
                    plain[x] = lined[x] = dotted[x] = outside;
                    continue;
                }
                if (i != lastColumn) {
                    lastColumn = i;
                    // The source is read as 32-bit pixels, so the picture must have such a format;
                    // its alpha byte is forced to opaque.
                    p = src[i] | 0xff000000u;
                    if (grid) underGrid = UnderGrid(p);
                    if (dots) underDot = UnderDot(p);
                }
                // Vertical grid lines are part of the plain row, and the dotted row inherits them
                // from it.
                const bool edge = grid && within[x] == 0;
                plain[x] = edge ? underGrid : p;
                if (grid) lined[x] = underGrid;
                if (dots)
                    dotted[x] =
                        dots && (within[x] == half - 1 || within[x] == half) ? underDot : plain[x];
            }
        }
        const int r = Mod(c, f);
        // The grid is tested before the dots, so it wins where both apply. At factor 8, row 0 of a
        // square is the line, rows 3 and 4 carry the dot, and the rest are plain.
        const QRgb* row = grid && r == 0                         ? lined.data()
                          : dots && (r == half - 1 || r == half) ? dotted.data()
                                                                 : plain.data();
        std::memcpy(dst, row, static_cast<std::size_t>(w) * sizeof(QRgb));
    }
}

}  // namespace rastrel::ui
