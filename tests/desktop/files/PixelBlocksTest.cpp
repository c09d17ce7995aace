// The picture cut into rectangles of one colour for the SVG: runs along the
// rows, grown downwards while the row below has the same run.

#include <gtest/gtest.h>

#include <QImage>
#include <string>
#include <vector>

#include "files/PixelBlocks.h"

namespace rastrel::ui {
namespace {

constexpr std::uint32_t kA = 0x112233, kB = 0xaabbcc, kC = 0x00ff00, kBack = 0xe0e0e0;

// A picture from rows of letters: '.' the background, A, B, C the colours.
QImage Picture(const std::vector<std::string>& rows) {
    QImage image(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()),
                 QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const char c = rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
            image.setPixel(x, y, 0xff000000u | (c == 'A' ? kA : c == 'B' ? kB : c == 'C' ? kC : kBack));
        }
    return image;
}

TEST(PixelBlocks, RunsGrowDownWhileTheRowBelowRepeatsThemAndEndWhereItDoesNot) {
    const QImage picture = Picture({
        "AA.BB",
        "AA.BC",
        ".AAAC",
        "....C",
    });
    const std::vector<PixelBlock> want = {
        {3, 0, 2, 1, kB},  // the row below has a shorter run of B
        {0, 0, 2, 2, kA},
        {3, 1, 1, 1, kB},
        {1, 2, 3, 1, kA},
        {4, 1, 1, 3, kC},  // down to the last row
    };
    EXPECT_EQ(PixelBlocksOf(picture, kBack), want);
    // Every pixel of the picture once, when nothing is skipped.
    int covered = 0;
    for (const PixelBlock& b : PixelBlocksOf(picture, 0x123456)) covered += b.width * b.height;
    EXPECT_EQ(covered, 20);
}

TEST(PixelBlocks, TheSvgLayerIsTheBackgroundThenOnePathPerColourInWholeUnits) {
    const QImage picture = Picture({
        "A.A",
        "B.A",
    });
    EXPECT_EQ(PixelLayerSvg(picture, kBack, 4).toStdString(),
              "<g id=\"pixels\" stroke=\"none\" shape-rendering=\"crispEdges\">\n"
              "<rect x=\"0\" y=\"0\" width=\"12\" height=\"8\" fill=\"#e0e0e0\"/>\n"
              "<path fill=\"#112233\" d=\"M0 0h4v4h-4zM8 0h4v8h-4z\"/>\n"
              "<path fill=\"#aabbcc\" d=\"M0 4h4v4h-4z\"/>\n"
              "</g>\n");
}

}  // namespace
}  // namespace rastrel::ui
