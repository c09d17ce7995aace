// Once shown maximised the main window keeps the screen's available size:
// no resize from outside changes it, a change of the screen fits it again
// and keeps what still fits of the picture, and the canvas never grows
// beyond the screen.

#include <QScreen>

#include "frmDrawTestSupport.h"
#include "view/CanvasView.h"

namespace rastrel::ui::testing {
namespace {

QSize CanvasSize(const TestWindow& t) { return {t.Canvas().Width(), t.Canvas().Height()}; }

// The window's own size when its frame fills `area`.
QSize Inside(const TestWindow& t, const QRect& area) {
    const QMargins frame = t.window->windowHandle()->frameMargins();
    return area.size().shrunkBy(frame);
}

// The picture `after` holds `before` about the canvas centre: every pixel
// of `before` that fits is in its place; the rest shows the background and
// the axes.
void ExpectKeptAboutTheCentre(const QImage& before, const TestWindow& t) {
    const QImage after = t.Picture();
    const int dx = after.width() / 2 - before.width() / 2;
    const int dy = after.height() / 2 - before.height() / 2;
    const QPoint o = t.AxesCross();
    int wrong = 0;
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x) {
            const QPoint from(x - dx, y - dy);
            const QRgb want = before.rect().contains(from) ? before.pixel(from)
                              : (x == o.x() || y == o.y()) ? kBlack.Pixel()
                                                           : kGrey.Pixel();
            if (after.pixel(x, y) != want && wrong++ < 5)
                ADD_FAILURE() << "pixel " << x << ", " << y;
        }
    EXPECT_EQ(wrong, 0);
}

TEST(MainWindowScreenFit, AfterShowingMaximisedTheSizeIsFixedToTheAvailableArea) {
    TestWindow t(false, QSize());
    t.window->ShowMaximised();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(t.window.get()));
    const QRect available = t.window->screen()->availableGeometry();
    ASSERT_EQ(t.window->minimumSize(), Inside(t, available));
    ASSERT_EQ(t.window->maximumSize(), Inside(t, available));
    EXPECT_EQ(t.window->frameGeometry(), available);

    // Nothing from outside makes it larger or smaller, nor the canvas.
    const QSize canvas = CanvasSize(t);
    for (const QSize size : {QSize(32000, 32000), QSize(780, 500), QSize(100, 80)}) {
        t.window->resize(size);
        EXPECT_EQ(t.window->size(), Inside(t, available));
        EXPECT_EQ(CanvasSize(t), canvas);
    }
}

TEST(MainWindowScreenFit, AScreenChangeFitsTheWindowAgainAndKeepsWhatStillFits) {
    TestWindow t(false, QSize());
    t.window->ShowMaximised();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(t.window.get()));
    QScreen* screen = t.window->screen();
    const QRect available = screen->availableGeometry();
    t.params.Radius = 300;
    t.window->DrawCircle();
    const QImage full = t.Picture();

    // Smaller, but the circle still fits: all of the picture is kept.
    emit screen->availableGeometryChanged(QRect(0, 0, 1000, 750));
    EXPECT_EQ(t.window->minimumSize(), Inside(t, QRect(0, 0, 1000, 750)));
    EXPECT_EQ(t.window->maximumSize(), Inside(t, QRect(0, 0, 1000, 750)));
    EXPECT_EQ(t.window->frameGeometry(), QRect(0, 0, 1000, 750));
    ASSERT_LT(CanvasSize(t).width(), full.width());
    ASSERT_GT(CanvasSize(t).height(), 601);
    EXPECT_EQ(t.At(0, 300), kBlack);
    EXPECT_EQ(t.At(0, -300), kBlack);
    ExpectKeptAboutTheCentre(full, t);

    // Smaller than the circle, at another place: what fits is kept.
    const QImage middle = t.Picture();
    emit screen->availableGeometryChanged(QRect(40, 30, 700, 500));
    EXPECT_EQ(t.window->frameGeometry(), QRect(40, 30, 700, 500));
    ASSERT_LT(CanvasSize(t).height(), 601);
    ExpectKeptAboutTheCentre(middle, t);

    // Back to the whole screen: the window fills it again.
    const QImage small = t.Picture();
    emit screen->availableGeometryChanged(available);
    EXPECT_EQ(t.window->frameGeometry(), available);
    ExpectKeptAboutTheCentre(small, t);
}

TEST(CanvasViewSize, ThePictureIsNeverLargerThanTheScreen) {
    CanvasView canvas;
    const QSize screen = canvas.screen()->geometry().size();
    ASSERT_EQ(screen, QSize(1920, 1200));
    struct Case {
        QSize widget, picture;
    };
    for (const Case& c : {Case{{1920, 1200}, {1920, 1200}}, Case{{1921, 10}, {1920, 10}},
                          Case{{10, 1201}, {10, 1200}}, Case{{1919, 1199}, {1919, 1199}},
                          Case{{32000, 32000}, {1920, 1200}}}) {
        canvas.SetPictureSize(c.widget);
        ASSERT_EQ(QSize(canvas.Surface().Width(), canvas.Surface().Height()), c.picture)
            << c.widget.width() << " x " << c.widget.height();
    }
}

}  // namespace
}  // namespace rastrel::ui::testing
