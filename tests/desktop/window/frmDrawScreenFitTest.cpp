// Once shown maximised the main window stays maximised over the screen's
// available area: the window system holds it there (it is not of a fixed
// size, which window managers refuse to maximise), a resize from outside is
// undone with the picture untouched, where nothing holds it maximised a
// change of the screen fits it again and keeps what still fits of the
// picture, and the canvas never grows beyond the screen.

#include <QScreen>

#include "Soon.h"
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

// Nothing holds the window maximised, as where no window manager runs: the
// platform's maximised state taken away while the window is fitted to an
// area that maximising would not give (it is then not maximised again).
void NothingHoldsItMaximised(TestWindow& t) {
    t.window->windowHandle()->setWindowStates(Qt::WindowNoState);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !t.window->isMaximized(); }));
}

TEST(MainWindowScreenFit, ShownMaximisedItStaysMaximisedOverTheAvailableAreaWhateverResizesIt) {
    TestWindow t(false, QSize());
    t.window->ShowMaximised();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(t.window.get()));
    const QRect available = t.window->screen()->availableGeometry();
    EXPECT_EQ_SOON(t.window->frameGeometry(), available, 5000);
    EXPECT_TRUE(t.window->windowHandle()->windowStates().testFlag(Qt::WindowMaximized));
    // Not of a fixed size: a window manager does not maximise such a window.
    EXPECT_NE(t.window->minimumSize(), t.window->maximumSize());
    t.params.Radius = 300;
    t.window->DrawCircle();
    const QImage picture = t.Picture();

    // The user takes the maximised state away and drags the window to
    // another size: it is maximised again, and the picture never changes on
    // the way.
    for (const QSize size : {QSize(32000, 32000), QSize(780, 500), QSize(100, 80)}) {
        t.window->windowHandle()->setWindowStates(Qt::WindowNoState);
        t.window->windowHandle()->resize(size);
        QTest::qWait(1);
        EXPECT_EQ(t.Picture(), picture) << size.width() << " x " << size.height();
        EXPECT_TRUE_SOON(t.window->windowHandle()->windowStates().testFlag(Qt::WindowMaximized), 5000);
        EXPECT_EQ_SOON(t.window->frameGeometry(), available, 5000);
        EXPECT_EQ(t.Picture(), picture) << size.width() << " x " << size.height();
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
    NothingHoldsItMaximised(t);
    EXPECT_EQ_SOON(t.window->frameGeometry(), QRect(0, 0, 1000, 750), 5000);
    EXPECT_EQ(t.window->size(), Inside(t, QRect(0, 0, 1000, 750)));
    ASSERT_LT(CanvasSize(t).width(), full.width());
    ASSERT_GT(CanvasSize(t).height(), 601);
    EXPECT_EQ(t.At(0, 300), kBlack);
    EXPECT_EQ(t.At(0, -300), kBlack);
    ExpectKeptAboutTheCentre(full, t);

    // Smaller than the circle, at another place: what fits is kept.
    const QImage middle = t.Picture();
    emit screen->availableGeometryChanged(QRect(40, 30, 700, 500));
    EXPECT_EQ_SOON(t.window->frameGeometry(), QRect(40, 30, 700, 500), 5000);
    ASSERT_LT(CanvasSize(t).height(), 601);
    ExpectKeptAboutTheCentre(middle, t);

    // Back to the whole screen: the window fills it again.
    const QImage small = t.Picture();
    emit screen->availableGeometryChanged(available);
    EXPECT_EQ_SOON(t.window->frameGeometry(), available, 5000);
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

// A new picture size moves the picture as far as the origin pixel (W / 2,
// H / 2, rounded down) moves: from 641 x 481 to 800 x 600 the origin goes
// from (320, 240) to (400, 300), and back again.
TEST(CanvasViewSize, ThePictureMovesWithTheOriginPixel) {
    CanvasView canvas;
    const Rgb red{200, 0, 0}, blue{0, 0, 200}, green{0, 150, 0};
    canvas.SetPictureSize({641, 481});
    QImageSurface& surface = canvas.Surface();
    surface.SetPixel(320, 240, red);
    surface.SetPixel(0, 0, blue);
    surface.SetPixel(640, 480, green);
    canvas.SetPictureSize({800, 600});
    EXPECT_EQ(surface.PixelAt(400, 300), red);
    EXPECT_EQ(surface.PixelAt(80, 60), blue);
    EXPECT_EQ(surface.PixelAt(720, 540), green);
    EXPECT_NE(surface.PixelAt(401, 301), red);
    canvas.SetPictureSize({641, 481});
    EXPECT_EQ(surface.PixelAt(320, 240), red);
    EXPECT_EQ(surface.PixelAt(0, 0), blue);
    EXPECT_EQ(surface.PixelAt(640, 480), green);
}

}  // namespace
}  // namespace rastrel::ui::testing
