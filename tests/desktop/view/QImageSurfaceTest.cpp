// The canvas kept in a QImage: what is drawn is in the image, a snapshot
// stays as it was, and resizing keeps what fits.

#include <QColor>
#include <QImage>

#include <gtest/gtest.h>

#include "canvas/Plotting.h"
#include "view/QImageSurface.h"
#include "model/DrawingParams.h"

namespace rastrel {
namespace {

constexpr Rgb kRed{255, 0, 0};

// qRgb sets alpha to 255, so a comparison with QImage::pixel also requires the pixel to be opaque.
QRgb Q(Rgb c) { return qRgb(c.r, c.g, c.b); }

// Every pixel of the image has the colour.
::testing::AssertionResult AllOf(const QImage& image, int x0, int y0, int x1, int y1, Rgb colour) {
    // x1 and y1 are excluded, so a caller can pass the image's width and height as they are; an
    // empty range succeeds.
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (image.pixel(x, y) != Q(colour))
                return ::testing::AssertionFailure()
                       << "pixel (" << x << ", " << y << ") is " << std::hex << image.pixel(x, y);
    return ::testing::AssertionSuccess();
}

TEST(QImageSurface, StartsAsABackgroundImageOfItsSize) {
    QImageSurface s(401, 301);
    EXPECT_EQ(s.Width(), 401);
    EXPECT_EQ(s.Height(), 301);
    EXPECT_EQ(s.Image().size(), QSize(401, 301));
    EXPECT_TRUE(AllOf(s.Image(), 0, 0, 401, 301, kCanvasGrey));
}

TEST(QImageSurface, DrawingShowsInTheImageAndASnapshotStaysAsItWas) {
    QImageSurface s(400, 300);
    DrawingParams params;
    InitDefaults(params);
    SetOrigin(params, s);
    DrawAxes(s);
    const QImage before = s.Snapshot();

    s.SetDrawColour(kRed);
    // With the origin at (200, 150), the middle of 400 x 300, and y counted upwards, (10, 20)
    // lands on column 200 + 10 = 210 and row 150 - 20 = 130.
    PutPixel({params, s}, 10, 20);
    EXPECT_EQ(s.Image().pixel(210, 130), Q(kRed));
    EXPECT_EQ(s.PixelAt(210, 130), kRed);
    EXPECT_EQ(s.Image().pixel(200, 7), Q(kBlack));
    EXPECT_EQ(s.Image().pixel(7, 150), Q(kBlack));
    EXPECT_EQ(before.pixel(210, 130), Q(kCanvasGrey));
    EXPECT_EQ(before.pixel(200, 7), Q(kBlack));

    // Setting the background repaints the whole canvas, so the red pixel and the axes go too,
    // while the snapshot keeps its own pixels.
    s.SetBackColour(Rgb{1, 2, 3});
    EXPECT_TRUE(AllOf(s.Image(), 0, 0, 400, 300, Rgb{1, 2, 3}));
    EXPECT_EQ(before.pixel(210, 130), Q(kCanvasGrey));
}

TEST(QImageSurface, ResizeKeepsWhatFitsAndFillsTheRestWithTheBackground) {
    QImageSurface s(10, 8);
    s.SetBackColour(Rgb{0, 0, 200});
    // The last column and row of the 10 x 8 canvas, so a copy one pixel short would lose it.
    s.SetPixel(9.0f, 7.0f, kRed);
    s.SetPixel(2.0f, 3.0f, kRed);

    s.Resize(20, 12);
    EXPECT_EQ(s.Image().size(), QSize(20, 12));
    EXPECT_EQ(s.PixelAt(9, 7), kRed);
    EXPECT_EQ(s.PixelAt(2, 3), kRed);
    // The strip right of the old width and the one below the old height together cover all that
    // was added.
    EXPECT_TRUE(AllOf(s.Image(), 10, 0, 20, 12, Rgb{0, 0, 200}));
    EXPECT_TRUE(AllOf(s.Image(), 0, 8, 20, 12, Rgb{0, 0, 200}));

    s.Resize(5, 5);
    EXPECT_EQ(s.Image().size(), QSize(5, 5));
    EXPECT_EQ(s.PixelAt(2, 3), kRed);
    s.SetPixel(5.0f, 0.0f, kRed);  // now off the canvas
    // 4.5 must go down to 4: rounded up to 5 it would fall off the 5 x 5 canvas.
    s.SetPixel(4.5f, 4.5f, kRed);  // a half-way coordinate: the pixel that contains it
    EXPECT_EQ(s.PixelAt(4, 4), kRed);

    s.Resize(0, 0);
    EXPECT_EQ(s.Width(), 0);
    s.SetPixel(0, 0, kRed);
    s.Clear();
    DrawAxes(s);
    // No old pixels are left to keep, so all nine take the background colour, which outlasts the
    // empty canvas.
    s.Resize(3, 3);
    EXPECT_TRUE(AllOf(s.Image(), 0, 0, 3, 3, Rgb{0, 0, 200}));
}

}  // namespace
}  // namespace rastrel
