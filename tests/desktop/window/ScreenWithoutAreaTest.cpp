// A screen whose output goes off has no area for a while: the window fixed
// to the screen keeps its size and place until the screen has an area
// again, then fills that.

#include <QScreen>

#include "frmDrawTestSupport.h"

namespace rastrel::ui::testing {
namespace {

TEST(ScreenWithoutArea, TheWindowKeepsItsSizeUntilTheScreenHasAnAreaThenFillsIt) {
    TestWindow t(false, QSize());
    t.window->ShowMaximised();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(t.window.get()));
    QScreen* screen = t.window->screen();
    const QRect frame = t.window->frameGeometry();
    const QSize fixed = t.window->minimumSize();
    const QImage picture = t.Picture();

    emit screen->availableGeometryChanged(QRect());
    QTest::qWait(20);
    EXPECT_EQ(t.window->frameGeometry(), frame);
    EXPECT_EQ(t.window->minimumSize(), fixed);
    EXPECT_EQ(t.window->maximumSize(), fixed);
    EXPECT_EQ(t.Picture(), picture);

    const QRect back(0, 0, 1280, 800);
    emit screen->availableGeometryChanged(back);
    ASSERT_TRUE(QTest::qWaitFor([&] { return t.window->frameGeometry() == back; }))
        << t.window->frameGeometry().width() << " x " << t.window->frameGeometry().height();
    const QSize inside = back.size().shrunkBy(t.window->windowHandle()->frameMargins());
    EXPECT_EQ(t.window->minimumSize(), inside);
    EXPECT_EQ(t.window->maximumSize(), inside);
}

}  // namespace
}  // namespace rastrel::ui::testing
