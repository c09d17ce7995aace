// Presenting on screens of common projector sizes: every control of the main
// window stays inside the client area, as large as it can be while the
// controls keep their designed proportions.

#include <QHeaderView>
#include <QLabel>
#include <QScreen>
#include <QTableView>
#include <cmath>
#include <vector>

#include "Soon.h"
#include "frmDrawTestSupport.h"
#include "view/CanvasView.h"
#include "inspect/Magnification.h"
#include "window/MainWindowLayout.h"
#include "widgets/Units.h"

namespace rastrel::ui::testing {
namespace {

QScreen* ScreenNamed(const QString& name) {
    for (QScreen* s : QGuiApplication::screens())
        if (s->name() == name) return s;
    return nullptr;
}

// The scale the side panel is laid out at, from its width (113 pixels as designed).
double PanelScale(const TestWindow& t) {
    const int width = t.Find("frameData")->width();
    for (const double s : {2.0, 1.75, 1.5, 1.25, 1.0})
        if (std::abs(width - 113 * s) <= 1) return s;
    return 0;
}

// The panel's lowest control and the texts follow the panel's scale.
bool Settled(const TestWindow& t) {
    const double s = PanelScale(t);
    return s > 0 && t.Find("frameLine")->geometry().bottom() == qRound(281 * s) - 1 &&
           t.Find("cmdRefresh")->font().pointSizeF() == 7 * s;
}

TEST(PresentationFittingScale, TheLargestStepAtWhichEveryControlLiesInside) {
    // The column of panel and buttons is 313 points high at scale 1 (10 +
    // 216.75 + 3 x (10 + 18.75) + Refresh's top); the canvas needs the panel's
    // left edge 10 points from the right edge plus its width across.
    struct Case {
        double width, height, want;
    };
    for (const Case c : {Case{1520, 1100, 2.0}, Case{1520, 626, 2.0}, Case{1520, 625.9, 1.75},
                         Case{1520, 547.75, 1.75}, Case{1520, 547.7, 1.5}, Case{1520, 469.5, 1.5},
                         Case{1520, 391.25, 1.25}, Case{1520, 391.2, 1.0}, Case{1520, 200, 1.0},
                         Case{189.5, 1100, 2.0}, Case{189.4, 1100, 1.75}}) {
        SCOPED_TRACE(::testing::Message() << c.width << " x " << c.height);
        EXPECT_DOUBLE_EQ(FittingScale(c.width, c.height, 2.0), c.want);
    }
    // Never larger than asked for.
    EXPECT_DOUBLE_EQ(FittingScale(1520, 1100, 1.5), 1.5);
    EXPECT_DOUBLE_EQ(FittingScale(1520, 1100, 1.0), 1.0);
}

TEST(PresentationOnSmallScreens, EveryControlLiesInsideTheClientAreaInItsDesignedProportions) {
    struct Case {
        const char* screen;
        bool fullScale;  // room for the controls at twice their size
    };
    for (const Case c : {Case{"1024x768", false}, Case{"1280x800", false}, Case{"1366x768", false},
                         Case{"1920x1080", true}}) {
        SCOPED_TRACE(c.screen);
        QScreen* screen = ScreenNamed(QString::fromLatin1(c.screen));
        ASSERT_NE(screen, nullptr);
        TestWindow t(false, QSize());
        t.window->setScreen(screen);
        t.window->move(screen->geometry().topLeft() + QPoint(40, 40));
        t.window->resize(800, 600);
        t.window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(t.window.get()));
        t.Key(Qt::Key_F11);
        ASSERT_TRUE(QTest::qWaitFor([&] { return t.window->geometry() == screen->geometry(); }));
        QWidget* client = t.window->centralWidget();
        QWidget* panel = t.Find("frameData");
        // Settled: the panel's own controls and the texts at the panel's scale.
        ASSERT_TRUE(QTest::qWaitFor([&] { return Settled(t); })) << t.Find("frameData")->width();
        const double scale = PanelScale(t);
        for (const char* name :
             {"frameData", "cmdDrawLine", "cmdDrawCircle", "cmdRefresh", "picArea"}) {
            const QRect r = t.Find(name)->geometry();
            EXPECT_TRUE(client->rect().contains(r))
                << name << " at " << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
        }
        if (c.fullScale)
            EXPECT_EQ(scale, 2.0);
        else
            EXPECT_TRUE(scale > 1.0 && scale < 2.0) << scale;
        // The largest that fits: the next step up would put Refresh above the client area.
        const MainWindowLayout up =
            LayOutMainWindow(PixelsToPoints(client->width(), 96),
                             PixelsToPoints(client->height(), 96), scale + 0.25);
        if (!c.fullScale) {
            EXPECT_LT(up.cmdRefresh.top, 0.0);
        }
        // The buttons keep their size against the panel and their spacing.
        QWidget* refresh = t.Find("cmdRefresh");
        QWidget* circle = t.Find("cmdDrawCircle");
        QWidget* line = t.Find("cmdDrawLine");
        EXPECT_NEAR(refresh->width(), qRound(TwipsToPixels(1095, 96) * scale), 1);
        EXPECT_NEAR(line->y() - circle->y(), circle->y() - refresh->y(), 1);
        EXPECT_NEAR(panel->y() - line->geometry().bottom() - 1,
                    qRound(PointsToPixels(10, 96) * scale), 1);
        t.Key(Qt::Key_F11);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !t.window->isFullScreen(); }));
    }
}

// Presenting first, then stepping, on a projector's 1280 x 800: the steps
// panel takes its room, the view fits the drawing again in what is left, and
// no header of the step table is cut, the last one included.
TEST(PresentationOnSmallScreens, SteppingWhilePresentingFitsTheViewAgainAndCutsNoHeader) {
    QScreen* screen = ScreenNamed("1280x800");
    ASSERT_NE(screen, nullptr);
    TestWindow t(false, QSize());
    t.window->setScreen(screen);
    t.window->move(screen->geometry().topLeft() + QPoint(40, 40));
    t.window->resize(800, 600);
    t.window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(t.window.get()));
    t.window->DrawCircle();  // radius 50 about the origin
    t.Key(Qt::Key_F11);
    ASSERT_TRUE(QTest::qWaitFor([&] { return t.window->geometry() == screen->geometry(); }));
    ASSERT_TRUE(QTest::qWaitFor([&] { return Settled(t); }));
    t.Key(Qt::Key_F10);
    QWidget* dock = t.Find("dockSteps");
    ASSERT_TRUE(QTest::qWaitFor([&] { return dock->isVisible() && dock->width() > 460; }));
    QTest::qWait(50);

    auto* view = t.Find<CanvasView>("picArea");
    const QRect room(QPoint(0, 0), view->ViewSize());
    const QPoint o = t.AxesCross();
    for (const QPoint corner : {o + QPoint(-50, -50), o + QPoint(50, 50)}) {
        const QRect block = view->Mapping().BlockOf(corner);
        EXPECT_TRUE(room.contains(block))
            << "pixel " << corner.x() << "," << corner.y() << " at " << block.x() << ","
            << block.y() << " in a view of " << room.width() << " x " << room.height();
    }
    // And at the largest factor that holds its 101 pixels across.
    EXPECT_GT(101 * rastrel::inspect::NextZoomFactor(view->Factor()), std::min(room.width(), room.height()));

    auto* table = t.Find<QTableView>("tblSteps");
    ASSERT_NE(table, nullptr);
    QHeaderView* header = table->horizontalHeader();
    std::vector<int> cut;
    for (int c = 0; c < header->count(); ++c)
        if (header->sectionSize(c) < header->sectionSizeHint(c)) cut.push_back(c);
    EXPECT_EQ(cut, std::vector<int>{}) << "of " << header->count() << " columns";
}

}  // namespace
}  // namespace rastrel::ui::testing
