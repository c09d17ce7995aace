// The magnified canvas: where each picture pixel lands in the view at a
// factor and a pan (worked out here from the scroll bars alone), the grid,
// the centre dots and the exact shape on a grabbed view, zooming about the
// centre and about the cursor, fitting the drawing, panning, the status bar
// and the View menu.

#include <QAbstractScrollArea>
#include <QLabel>
#include <QMenuBar>
#include <QScrollBar>
#include <QStatusBar>
#include <cstdlib>

#include "frmDrawTestSupport.h"
#include "view/CanvasView.h"

namespace rastrel::ui::testing {
namespace {

struct ViewWindow : TestWindow {
    ViewWindow() {
        view = Find<CanvasView>("picArea");
        EXPECT_NE(view, nullptr);
    }
    QImage Grab() const {
        QImage shot = view->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        if (const char* dir = std::getenv("RASTREL_GRAB_DIR")) {
            const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
            shot.save(QStringLiteral("%1/%2-%3.png").arg(dir, info->name()).arg(grabs++));
        }
        return shot;
    }
    QPoint Scroll() const {
        return {view->horizontalScrollBar()->value(), view->verticalScrollBar()->value()};
    }
    // The canvas pixel of a Cartesian point.
    QPoint PixelOf(int x, int y) const { return AxesCross() + QPoint(x, -y); }
    // The top-left device pixel of a canvas pixel's square in the view.
    QPoint BlockAt(QPoint pixel) const {
        const int f = view->Factor();
        return QPoint(pixel.x() * f, pixel.y() * f) - Scroll();
    }
    void ZoomTo(int factor) {
        while (view->Factor() < factor) Trigger("mnuZoomIn");
        while (view->Factor() > factor) Trigger("mnuZoomOut");
        ASSERT_EQ(view->Factor(), factor);
    }
    CanvasView* view = nullptr;
    mutable int grabs = 0;
};

Rgb ViewRgb(const QImage& shot, QPoint at) { return Rgb::FromPixel(shot.pixel(at)); }

// The colour a grid line leaves on a pixel of the given colour.
Rgb UnderGrid(Rgb c) {
    const auto mix = [](int under, int over) { return (over * 110 + under * (255 - 110)) / 255; };
    return {static_cast<std::uint8_t>(mix(c.r, 96)), static_cast<std::uint8_t>(mix(c.g, 96)),
            static_cast<std::uint8_t>(mix(c.b, 96))};
}

bool Near(Rgb a, Rgb b, int tolerance = 2) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

// A red line from the origin over the first quadrant, with the exact shape
// hidden so that only pixels, grid and dots are in the view there.
void DrawRedLine(ViewWindow& t) {
    t.fake->answers.push_back(QColor(200, 0, 0));
    t.Click("picFG");
    t.LineMode();
    t.params.X1 = VariantValue::Int16(5);
    t.params.Y1 = 2;
    t.Click("cmdDrawLine");
    t.Trigger("mnuShowExact");
}

TEST(MagnifiedCanvas, EveryPixelFillsItsSquareAtEveryFactorAndPan) {
    ViewWindow t;
    DrawRedLine(t);
    ASSERT_EQ(t.At(5, 2), (Rgb{200, 0, 0}));
    const QImage picture = t.Picture();
    for (const int factor : {1, 2, 3, 8, 12, 16, 64}) {
        for (const QPoint pan : {QPoint(0, 0), QPoint(37, -21)}) {
            SCOPED_TRACE(::testing::Message()
                         << "factor " << factor << " pan " << pan.x() << "," << pan.y());
            t.ZoomTo(1);  // back to the view centred on the origin
            t.ZoomTo(factor);
            t.view->horizontalScrollBar()->setValue(t.view->horizontalScrollBar()->value() +
                                                    pan.x());
            t.view->verticalScrollBar()->setValue(t.view->verticalScrollBar()->value() + pan.y());
            const QImage shot = t.Grab();
            const int f = factor;
            const int g = f >= 8 ? 1 : 0;  // the grid takes each square's first row and column
            // The axes and the line, and the clear pixels between them, in the first quadrant.
            for (int y = 0; y <= 3; ++y)
                for (int x = 0; x <= (f == 64 ? 5 : 6); ++x) {
                    const QPoint pixel = t.PixelOf(x, y);
                    const Rgb colour = Rgb::FromPixel(picture.pixel(pixel));
                    const QPoint block = t.BlockAt(pixel);
                    ASSERT_TRUE(shot.rect().contains(QRect(block, QSize(f, f)))) << x << "," << y;
                    // The four corners inside the grid; the centre dots sit well inside.
                    for (const QPoint corner :
                         {QPoint(g, g), QPoint(f - 1, g), QPoint(g, f - 1), QPoint(f - 1, f - 1)})
                        EXPECT_EQ(ViewRgb(shot, block + corner), colour)
                            << "pixel " << x << "," << y;
                    if (g) {
                        EXPECT_TRUE(
                            Near(ViewRgb(shot, block + QPoint(0, f / 2 - 3)), UnderGrid(colour)));
                        EXPECT_TRUE(
                            Near(ViewRgb(shot, block + QPoint(f / 2 - 3, 0)), UnderGrid(colour)));
                    }
                }
        }
    }
    EXPECT_EQ(t.Picture(), picture);  // zooming and panning never touch the picture
}

TEST(MagnifiedCanvas, GridFromEightAndCentreDotsFromSixteen) {
    ViewWindow t;
    DrawRedLine(t);
    const Rgb red{200, 0, 0};
    for (const int factor : {6, 8, 12, 16, 24}) {
        SCOPED_TRACE(::testing::Message() << "factor " << factor);
        t.ZoomTo(factor);
        const QImage shot = t.Grab();
        const int f = factor;
        // A clear pixel and a red one (5, 2); both sides of the left and top edges.
        for (const auto& [pixel, colour] :
             {std::pair{t.PixelOf(3, 3), kGrey}, std::pair{t.PixelOf(5, 2), red}}) {
            const QPoint b = t.BlockAt(pixel);
            const Rgb onEdge = f >= 8 ? UnderGrid(colour) : colour;
            EXPECT_TRUE(Near(ViewRgb(shot, b + QPoint(0, 3)), onEdge));
            EXPECT_EQ(ViewRgb(shot, b + QPoint(1, 3)), colour);
            EXPECT_TRUE(Near(ViewRgb(shot, b + QPoint(3, 0)), onEdge));
            EXPECT_EQ(ViewRgb(shot, b + QPoint(3, 1)), colour);
            // The dot: the 2 x 2 device pixels about the square's centre.
            const QPoint c = b + QPoint(f / 2, f / 2);
            for (const QPoint d : {QPoint(-1, -1), QPoint(0, 0), QPoint(-1, 0), QPoint(0, -1)})
                EXPECT_EQ(ViewRgb(shot, c + d) != colour, f >= 16)
                    << "dot at " << d.x() << "," << d.y();
            for (const QPoint d : {QPoint(-2, -1), QPoint(1, 0), QPoint(-1, -2), QPoint(0, 1)})
                EXPECT_EQ(ViewRgb(shot, c + d), colour)
                    << "beside the dot " << d.x() << "," << d.y();
        }
    }
    t.Trigger("mnuShowGrid");
    const QImage plain = t.Grab();
    const QPoint b = t.BlockAt(t.PixelOf(3, 3));
    EXPECT_EQ(ViewRgb(plain, b), kGrey);
    EXPECT_EQ(ViewRgb(plain, b + QPoint(11, 11)), kGrey);
}

// The view and its rulers as one image, as the view is saved: the rulers
// along the top and the left, the view below and right of them.
QImage ViewAndRulers(const ViewWindow& t) {
    const QRect view = t.view->viewport()->geometry();
    QImage shot = t.view->grab(QRect(QPoint(0, 0), view.bottomRight()))
                      .toImage()
                      .convertToFormat(QImage::Format_RGB32);
    if (const char* dir = std::getenv("RASTREL_GRAB_DIR")) {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        shot.save(QStringLiteral("%1/%2-rulers-%3.png").arg(dir, info->name()).arg(t.grabs++));
    }
    return shot;
}

// Where a tick of a ruler lies across a square of side f that starts at
// `from`: its middle device pixel, or the middle two.
std::pair<int, int> TickAcross(int from, int f) { return {from + (f - 1) / 2, from + f / 2}; }

// The tick labels stand in rulers beside the view: every pixel in sight
// shows its own colour, at any factor and pan (the grid aside), and the
// rulers' ticks stand over the middle of the squares they name.
TEST(MagnifiedCanvas, TheRulersBesideTheViewNameTheSquaresAndHideNoPixel) {
    ViewWindow t;
    t.Click("cmdDrawCircle");  // the start-up circle
    t.ZoomTo(8);
    // The pixel (-10, -1), just below the x axis where the "-10" label was.
    {
        const QImage shot = t.Grab();
        const QPoint pixel = t.PixelOf(-10, -1);
        const Rgb colour = Rgb::FromPixel(t.Picture().pixel(pixel));
        const QPoint b = t.BlockAt(pixel);
        for (int y = 1; y < 8; ++y)
            for (int x = 1; x < 8; ++x)
                ASSERT_EQ(ViewRgb(shot, b + QPoint(x, y)), colour) << x << "," << y;
    }
    t.Trigger("mnuShowExact");
    const QImage picture = t.Picture();
    for (const int factor : {2, 3, 8}) {
        for (const bool corner : {false, true}) {  // about the origin, or the axes out of sight
            SCOPED_TRACE(::testing::Message() << "factor " << factor << " corner " << corner);
            t.ZoomTo(factor);
            if (corner) t.view->CentreOn(QPointF(0, 0));
            const QImage shot = t.Grab();
            const int f = factor, g = f >= 8 ? 1 : 0;
            int wrong = 0;
            for (int y = 0; y + f <= shot.height(); ++y)
                for (int x = 0; x + f <= shot.width(); ++x) {
                    const QPoint pixel = t.view->Mapping().PixelAt(QPointF(x, y));
                    const QPoint at = QPoint(x, y) - t.BlockAt(pixel);
                    if (at.x() < g || at.y() < g) continue;  // the grid
                    if (!QRect(QPoint(0, 0), t.Canvas().Width() * QSize(1, 0) +
                                                 t.Canvas().Height() * QSize(0, 1))
                             .contains(pixel))
                        continue;
                    if (Rgb::FromPixel(shot.pixel(x, y)) != Rgb::FromPixel(picture.pixel(pixel)))
                        ++wrong;
                }
            EXPECT_EQ(wrong, 0);
        }
    }

    // The rulers at 8: a tick over the middle of the column of every fifth x
    // (the origin's among them) and the row of every fifth y, and nowhere beside.
    t.ZoomTo(1);
    t.ZoomTo(8);
    const QImage whole = ViewAndRulers(t);
    const QRect view = t.view->viewport()->geometry();
    ASSERT_GT(view.left(), 20);
    ASSERT_GT(view.top(), 10);
    const QRgb black = qRgb(0, 0, 0);
    const int acrossTop = view.top() - 4;    // a row the long ticks cross, the short ones do not
    const int acrossLeft = view.left() - 4;  // the same for the left ruler
    int ticks = 0;
    for (int x = -30; x <= 30; ++x) {
        const auto [from, to] = TickAcross(view.left() + t.BlockAt(t.PixelOf(x, 0)).x(), 8);
        for (int c = from - 1; c <= to + 1; ++c) {
            const bool tick = x % 5 == 0 && c >= from && c <= to;
            EXPECT_EQ(whole.pixel(c, acrossTop) == black, tick) << "x " << x << " column " << c;
        }
        ticks += x % 5 == 0;
    }
    for (int y = -30; y <= 30; ++y) {
        const auto [from, to] = TickAcross(view.top() + t.BlockAt(t.PixelOf(0, y)).y(), 8);
        for (int r = from - 1; r <= to + 1; ++r) {
            const bool tick = y % 5 == 0 && r >= from && r <= to;
            EXPECT_EQ(whole.pixel(acrossLeft, r) == black, tick) << "y " << y << " row " << r;
        }
    }
    EXPECT_EQ(ticks, 13);
    // Back at 1 the rulers go, and the view has all the room again.
    t.ZoomTo(1);
    EXPECT_EQ(t.view->viewport()->geometry(), t.view->rect());
}

TEST(MagnifiedCanvas, TheExactShapeIsDrawnThroughThePixelCentresItStandsFor) {
    ViewWindow t;
    t.LineMode();
    // A start point with a fraction: the exact segment runs from (0.5, 0) to (8, 3).
    t.params.X0 = VariantValue::Text("0.5");
    t.params.X1 = VariantValue::Int16(8);
    t.params.Y1 = 3;
    t.Click("cmdDrawLine");
    t.ZoomTo(16);
    const QImage shot = t.Grab();
    const QPoint origin = t.BlockAt(t.AxesCross()) + QPoint(8, 8);  // the centre of pixel (0, 0)
    const auto at = [&](double x, double y) {
        return origin + QPoint(static_cast<int>(std::lround(x * 16)),
                               static_cast<int>(std::lround(-y * 16)));
    };
    t.Trigger("mnuShowExact");
    const QImage pixelsOnly = t.Grab();
    // A vivid colour, far from the grey, the black and the grid.
    const auto covered = [&](QPoint p) {
        const Rgb a = ViewRgb(shot, p), b = ViewRgb(pixelsOnly, p);
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 150;
    };
    // On the segment at x = 4.25 (y = 1.5) and x = 6.125 (y = 2.25); off it 4 device pixels up and
    // down.
    for (const auto& [x, y] :
         {std::pair{4.25, 1.5}, std::pair{6.125, 2.25}, std::pair{0.75, 0.1}}) {
        EXPECT_TRUE(covered(at(x, y))) << x;
        EXPECT_FALSE(covered(at(x, y) + QPoint(0, 4))) << x;
        EXPECT_FALSE(covered(at(x, y) - QPoint(0, 4))) << x;
    }
    // It starts at x = 0.5 and ends at x = 8: nothing of it beyond either end on its row.
    EXPECT_FALSE(covered(at(0.25, 0)));
    EXPECT_FALSE(covered(at(8.25, 3.08)));

    // The circle of radius 6 about (0.5, 0): through (6.5, 0), (0.5, 6), (-5.5, 0), (0.5, -6).
    t.Trigger("mnuShowExact");
    t.Click("optCircle");
    t.params.Radius = 6;
    t.Click("cmdDrawCircle");
    const QImage circle = t.Grab();
    t.Trigger("mnuShowExact");
    const QImage circlePixels = t.Grab();
    const auto onCircle = [&](QPoint p) {
        const Rgb a = ViewRgb(circle, p), b = ViewRgb(circlePixels, p);
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 150;
    };
    for (const auto& [x, y] :
         {std::pair{6.5, 0.0}, std::pair{0.5, 6.0}, std::pair{-5.5, 0.0}, std::pair{0.5, -6.0}}) {
        EXPECT_TRUE(onCircle(at(x, y))) << x << "," << y;
        // A quarter of a pixel inside and outside the ring: clear.
        const double dx = x - 0.5, dy = y;
        EXPECT_FALSE(onCircle(at(x + dx / 24, y + dy / 24))) << x << "," << y;
        EXPECT_FALSE(onCircle(at(x - dx / 24, y - dy / 24))) << x << "," << y;
    }
}

TEST(MagnifiedCanvas, ZoomKeepsThePointAtTheCentreAndCtrlWheelThePointUnderTheCursor) {
    ViewWindow t;
    const QPointF origin = QPointF(t.AxesCross()) + QPointF(0.5, 0.5);
    // At start the view is centred on the origin; Zoom In and Out keep it there.
    for (const char* step :
         {"mnuZoomIn", "mnuZoomIn", "mnuZoomIn", "mnuZoomOut", "mnuZoomIn", "mnuActualSize"}) {
        t.Trigger(step);
        const QSize v = t.view->viewport()->size();
        const QPointF centre =
            (QPointF(t.Scroll()) + QPointF(v.width() / 2.0, v.height() / 2.0)) / t.view->Factor();
        EXPECT_NEAR(centre.x(), origin.x(), 1.0) << step << " to " << t.view->Factor();
        EXPECT_NEAR(centre.y(), origin.y(), 1.0) << step << " to " << t.view->Factor();
    }
    EXPECT_EQ(t.view->Factor(), 1);
    // Panned away, a zoom keeps the new centre.
    t.ZoomTo(4);
    t.view->horizontalScrollBar()->setValue(t.view->horizontalScrollBar()->value() + 400);
    const QSize v = t.view->viewport()->size();
    const QPointF before = (QPointF(t.Scroll()) + QPointF(v.width() / 2.0, v.height() / 2.0)) / 4;
    t.Key(Qt::Key_Equal, Qt::ControlModifier);
    ASSERT_EQ(t.view->Factor(), 6);
    const QPointF after = (QPointF(t.Scroll()) + QPointF(v.width() / 2.0, v.height() / 2.0)) / 6;
    EXPECT_NEAR(after.x(), before.x(), 0.5);
    EXPECT_NEAR(after.y(), before.y(), 0.5);

    // Ctrl+wheel: the picture point under the cursor stays under it.
    const QPoint cursor(100, 80);
    const QPointF under = (QPointF(t.Scroll()) + QPointF(cursor)) / 6;
    QWheelEvent wheel(cursor, t.view->viewport()->mapToGlobal(cursor), QPoint(), QPoint(0, 120),
                      Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(t.view->viewport(), &wheel);
    ASSERT_EQ(t.view->Factor(), 8);
    const QPointF stays = (QPointF(t.Scroll()) + QPointF(cursor)) / 8;
    EXPECT_NEAR(stays.x(), under.x(), 0.5);
    EXPECT_NEAR(stays.y(), under.y(), 0.5);
}

TEST(MagnifiedCanvas, KeysZoomAndShowTheStatusBarOnlyWhileMagnified) {
    ViewWindow t;
    QWidget* bar = t.window->statusBar();
    const QRect designed = t.view->geometry();
    const QImage picture = t.Picture();
    EXPECT_FALSE(bar->isVisible());
    struct Press {
        Qt::Key key;
        int factor;
    };
    for (const Press p : {Press{Qt::Key_Plus, 2}, Press{Qt::Key_Equal, 3}, Press{Qt::Key_Minus, 2},
                          Press{Qt::Key_Minus, 1}, Press{Qt::Key_Minus, 1}, Press{Qt::Key_Equal, 2},
                          Press{Qt::Key_0, 1}}) {
        t.Key(p.key, Qt::ControlModifier);
        EXPECT_EQ(t.view->Factor(), p.factor);
        EXPECT_EQ(bar->isVisible(), p.factor > 1);
        // The status bar takes its room from the view only, never from the picture.
        EXPECT_EQ(t.Picture(), picture);
        if (p.factor > 1) {
            EXPECT_EQ(t.view->geometry().top(), designed.top());
            EXPECT_LT(t.view->height(), designed.height());
        }
    }
    EXPECT_EQ(t.view->geometry(), designed);
    EXPECT_EQ(t.Scroll(), QPoint(0, 0));
    EXPECT_EQ(t.Grab(), t.Picture());  // at 1 the view is the picture, pixel for pixel
}

TEST(MagnifiedCanvas, HoverNamesThePixelWithoutRedrawingAndAMiddleDragPans) {
    ViewWindow t;
    t.ZoomTo(8);
    QTest::qWait(50);
    int paints = 0;
    struct Counter : QObject {
        int* count;
        explicit Counter(int* c) : count(c) {}
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Paint) ++*count;
            return false;
        }
    } counter(&paints);
    t.view->viewport()->installEventFilter(&counter);
    const QPoint block = t.BlockAt(t.PixelOf(12, 5));
    QTest::mouseMove(t.view->viewport(), block + QPoint(3, 3));
    EXPECT_EQ(t.Find<QLabel>("lblPosition")->text(), "(12, 5)");
    QTest::mouseMove(t.view->viewport(), block + QPoint(-1, 8));  // one pixel left and one down
    EXPECT_EQ(t.Find<QLabel>("lblPosition")->text(), "(11, 4)");
    QApplication::processEvents();
    EXPECT_EQ(paints, 0);
    // The rulers mark the column and the row under the cursor, and no other.
    {
        const QImage whole = ViewAndRulers(t);
        const QRect view = t.view->viewport()->geometry();
        const QRgb plain = whole.pixel(0, 0);  // the corner's
        const QPoint b = view.topLeft() + t.BlockAt(t.PixelOf(11, 4));
        for (const int x : {b.x() - 1, b.x(), b.x() + 7, b.x() + 8})
            EXPECT_EQ(whole.pixel(x, 0) != plain, x == b.x() || x == b.x() + 7) << "column " << x;
        for (const int y : {b.y() - 1, b.y(), b.y() + 7, b.y() + 8})
            EXPECT_EQ(whole.pixel(0, y) != plain, y == b.y() || y == b.y() + 7) << "row " << y;
    }

    const QPoint start = t.Scroll();
    QTest::mousePress(t.view->viewport(), Qt::MiddleButton, Qt::NoModifier, QPoint(300, 300));
    QTest::mouseMove(t.view->viewport(), QPoint(260, 330));
    QTest::mouseRelease(t.view->viewport(), Qt::MiddleButton, Qt::NoModifier, QPoint(260, 330));
    EXPECT_EQ(t.Scroll(), start + QPoint(40, -30));
    t.view->viewport()->removeEventFilter(&counter);
}

TEST(MagnifiedCanvas, FitDrawingPicksTheLargestFactorThatHoldsTheDrawingAndCentresIt) {
    ViewWindow t;
    t.Trigger("mnuFitDrawing");  // nothing drawn yet: nothing changes
    EXPECT_EQ(t.view->Factor(), 1);
    t.params.Radius = 20;  // pixels from -20 to 20: 41 x 41
    t.params.X0 = VariantValue::Int16(100);
    t.Click("cmdDrawCircle");
    t.Key(Qt::Key_9, Qt::ControlModifier);
    const QSize v = t.view->viewport()->size();
    const int f = t.view->Factor();
    EXPECT_LE(41 * f, std::min(v.width(), v.height()));
    EXPECT_GT(41 * 16, std::min(v.width(), v.height()));  // the next factor up would not fit
    EXPECT_EQ(f, 12);
    // The centre pixel (100, 0) sits at the view's centre; both extremes in sight.
    const QPoint centre = t.BlockAt(t.PixelOf(100, 0)) + QPoint(f / 2, f / 2);
    EXPECT_NEAR(centre.x(), v.width() / 2, 1);
    EXPECT_NEAR(centre.y(), v.height() / 2, 1);
    const QRect view(QPoint(0, 0), v);
    EXPECT_TRUE(view.contains(QRect(t.BlockAt(t.PixelOf(80, 20)),
                                    t.BlockAt(t.PixelOf(120, -20)) + QPoint(f - 1, f - 1))));
}

TEST(MagnifiedCanvas, TheViewMenuFollowsDrawWithItsItemsAndUniqueAccessKeys) {
    ViewWindow t;
    std::vector<QString> menus;
    for (QAction* a : t.window->menuBar()->actions()) menus.push_back(a->text());
    EXPECT_EQ(menus, (std::vector<QString>{"&Frame", "&Data", "&Draw", "&View"}));
    QMenu* view = t.window->findChild<QMenu*>("mnuView");
    ASSERT_NE(view, nullptr);
    std::vector<QString> items;
    QString keys;
    for (QAction* a : view->actions()) {
        if (a->isSeparator()) continue;
        items.push_back(a->text());
        const QChar key = a->text()[a->text().indexOf('&') + 1].toLower();
        EXPECT_FALSE(keys.contains(key)) << a->text().toStdString();
        keys += key;
    }
    EXPECT_EQ(items, (std::vector<QString>{"Zoom &In", "Zoom &Out", "&Actual Size", "&Fit Drawing",
                                           "Show &Grid", "Show &Exact Shape", "&Steps",
                                           "&Presentation", "High &Contrast"}));
    EXPECT_TRUE(t.Action("mnuShowGrid")->isChecked());
    EXPECT_TRUE(t.Action("mnuShowExact")->isChecked());
    EXPECT_FALSE(t.Action("mnuSteps")->isChecked());
    EXPECT_EQ(t.Action("mnuSteps")->shortcut(), QKeySequence(Qt::Key_F9));
}

}  // namespace
}  // namespace rastrel::ui::testing
