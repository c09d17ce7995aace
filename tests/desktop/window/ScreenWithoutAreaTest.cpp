// A screen whose output goes off has no area for a while: the window fitted
// to the screen keeps its size, its place and its picture until the screen
// has an area again, then fills that.

#include <QScreen>

#include "Soon.h"
#include "frmDrawTestSupport.h"

namespace rastrel::ui::testing {
namespace {

TEST(ScreenWithoutArea, TheWindowKeepsItsSizeUntilTheScreenHasAnAreaThenFillsIt) {
    TestWindow t(false, QSize());
    t.window->ShowMaximised();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(t.window.get()));
    QScreen* screen = t.window->screen();
    EXPECT_EQ_SOON(t.window->frameGeometry(), screen->availableGeometry(), 5000);
    const QRect frame = t.window->frameGeometry();
    const QImage picture = t.Picture();

    emit screen->availableGeometryChanged(QRect());
    QTest::qWait(20);
    EXPECT_EQ(t.window->frameGeometry(), frame);
    EXPECT_TRUE(t.window->isMaximized());
    EXPECT_EQ(t.Picture(), picture);

    // Back with an area that nothing maximises the window to (as where no
    // window manager runs): the window goes there itself.
    const QRect back(0, 0, 1280, 800);
    emit screen->availableGeometryChanged(back);
    t.window->windowHandle()->setWindowStates(Qt::WindowNoState);
    ASSERT_TRUE(QTest::qWaitFor([&] { return t.window->frameGeometry() == back; }))
        << t.window->frameGeometry().width() << " x " << t.window->frameGeometry().height();
    EXPECT_EQ(t.window->size(), back.size().shrunkBy(t.window->windowHandle()->frameMargins()));
}

}  // namespace
}  // namespace rastrel::ui::testing
