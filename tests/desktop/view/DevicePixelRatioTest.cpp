// The main window on a screen of device pixel ratio 1 and, built a second
// time, of ratio 2: the same layout in points, and one Cartesian unit per
// device pixel on the canvas.

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <cstdlib>

#include "frmDrawTestSupport.h"
#include "view/CanvasView.h"
#include "compare/CompareMarks.h"
#include "compare/CompareWindow.h"
#include "window/MainWindowLayout.h"
#include "widgets/Units.h"

#ifndef RASTREL_TEST_RATIO
#define RASTREL_TEST_RATIO 1
#endif

namespace rastrel::ui::testing {
namespace {

constexpr int kRatio = RASTREL_TEST_RATIO;

QImage Grab(QWidget* w, const char* what) {
    QImage shot = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
    if (const char* dir = std::getenv("RASTREL_GRAB_DIR"))
        shot.save(QStringLiteral("%1/ratio%2-%3.png").arg(dir).arg(kRatio).arg(what));
    return shot;
}

// A window whose client area is 1000 x 660 points-at-96-DPI pixels.
struct RatioWindow : TestWindow {
    RatioWindow() {
        QWidget* client = window->centralWidget();
        window->resize(1000, 660 + window->height() - client->height());
        view = Find<CanvasView>("picArea");
    }
    CanvasView* view = nullptr;
};

TEST(DevicePixelRatio, TheScreenIsTheSameInPointsWithTheRatioAsked) {
    RatioWindow t;
    ASSERT_TRUE(t.exposed);
    EXPECT_DOUBLE_EQ(t.window->devicePixelRatioF(), kRatio);
    EXPECT_EQ(t.window->logicalDpiX(), 96);
    EXPECT_EQ(t.window->screen()->geometry(), QRect(0, 0, 1920, 1200));
}

TEST(DevicePixelRatio, TheControlsKeepTheirPlacesInPoints) {
    RatioWindow t;
    ASSERT_TRUE(t.exposed);
    ASSERT_EQ(t.window->centralWidget()->size(), QSize(1000, 660));
    // The same places as at ratio 1, in pixels at 96 DPI, i.e. in points.
    struct Place {
        const char* name;
        QRect at;
    };
    for (const Place& p :
         {Place{"picArea", QRect(15, 15, 834, 620)}, Place{"frameData", QRect(874, 358, 113, 289)},
          Place{"cmdDrawLine", QRect(887, 319, 73, 25)},
          Place{"cmdRefresh", QRect(887, 243, 73, 25)}, Place{"picBG", QRect(56, 16, 49, 17)},
          Place{"optCircle", QRect(8, 32, 81, 13)}, Place{"lblCircleAlgo", QRect(0, 48, 97, 33)},
          Place{"Line4", QRect(0, 144, 113, 1)}})
        EXPECT_EQ(t.Find(p.name)->geometry(), p.at) << p.name;
    const QImage shot = Grab(t.window.get(), "window");
    EXPECT_EQ(shot.size(), t.window->size() * kRatio);
}

TEST(DevicePixelRatio, EachCanvasPixelIsOneDevicePixelAndAMagnifiedOneASquareOfThem) {
    RatioWindow t;
    ASSERT_TRUE(t.exposed);
    t.window->DrawCircle();
    QWidget* viewport = t.view->viewport();
    ASSERT_EQ(QSize(t.Canvas().Width(), t.Canvas().Height()), t.view->size() * kRatio);
    EXPECT_EQ(viewport->size(), t.view->size());

    // At factor 1 the view is the picture, device pixel for device pixel.
    const QImage shot = Grab(viewport, "canvas");
    ASSERT_EQ(shot.size(), viewport->size() * kRatio);
    EXPECT_EQ(shot, t.Picture().convertToFormat(QImage::Format_RGB32));
    const QPoint top = t.AxesCross() + QPoint(30, -40);  // (30, 40), alone in its column
    EXPECT_EQ(shot.pixel(top), qRgb(0, 0, 0));
    EXPECT_EQ(shot.pixel(top + QPoint(0, -1)), qRgb(224, 224, 224));
    EXPECT_EQ(shot.pixel(top + QPoint(0, 1)), qRgb(224, 224, 224));

    // At factor 4 a canvas pixel is a square of 4 x 4 device pixels.
    t.Trigger("mnuShowExact");  // nothing over the pixels
    t.view->ZoomKeepingCentre(4);
    t.view->CentreOn(QPointF(top));
    const QImage zoomed = Grab(viewport, "canvas-4");
    const QRect block = t.view->Mapping().BlockOf(top);
    ASSERT_EQ(block.size(), QSize(4, 4));
    for (int y = block.top() - 1; y <= block.bottom() + 1; ++y) {
        const bool inside = y >= block.top() && y <= block.bottom();
        EXPECT_EQ(zoomed.pixel(block.center().x(), y), inside ? qRgb(0, 0, 0) : qRgb(224, 224, 224))
            << "row " << y - block.top();
    }
    // The rulers beside it are drawn in device pixels too: the tick of the
    // origin's column covers the middle two of its four device pixels.
    const QImage shown = ViewAsShown(*t.view);
    const QPoint corner = t.view->viewport()->geometry().topLeft() * kRatio;
    const int column = corner.x() + t.view->Mapping().BlockOf(t.AxesCross()).left();
    for (int c = -1; c <= 4; ++c)
        EXPECT_EQ(shown.pixel(column + c, corner.y() - 4) == qRgb(0, 0, 0), c == 1 || c == 2)
            << "column " << c;
}

// The comparison's legend samples are drawn in device pixels: two drawings
// split a 24-point sample at its middle device pixel, with no blend between.
TEST(DevicePixelRatio, TheComparisonLegendIsDrawnInDevicePixels) {
    RatioWindow t;
    ASSERT_TRUE(t.exposed);
    t.LineMode();
    t.window->Compare();
    CompareWindow* c = t.window->Comparison();
    ASSERT_NE(c, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(c));
    EXPECT_EQ(c->View()->Surface().Width(), t.Canvas().Width());
    std::vector<QPixmap> samples;
    for (QLabel* l : c->findChild<QWidget*>("wLegend")->findChildren<QLabel*>())
        if (!l->pixmap().isNull()) samples.push_back(l->pixmap());
    ASSERT_EQ(samples.size(), 5u);  // A, B, C, any two, all three
    const QPixmap& two = samples[3];
    EXPECT_DOUBLE_EQ(two.devicePixelRatio(), kRatio);
    const QImage image = two.toImage();
    ASSERT_EQ(image.size(), QSize(24, 24) * kRatio);
    const int half = 12 * kRatio;
    EXPECT_EQ(QColor(image.pixel(half - 1, 0)), kDrawingLooks[0].fill);
    EXPECT_EQ(QColor(image.pixel(half, 0)), kDrawingLooks[1].fill);
}

// What a magnifier that follows the focus reads of the program's own
// accessible objects: where they are on the screen in its device pixels (the
// screen starts at (0, 0) in both).
TEST(DevicePixelRatio, TheAccessibleExtentsAreInDevicePixels) {
    RatioWindow t;
    ASSERT_TRUE(t.exposed);
    t.LineMode();
    t.Key(Qt::Key_F10);  // the steps panel shows
    t.window->Compare();
    CompareWindow* c = t.window->Comparison();
    ASSERT_NE(c, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(c));
    for (QWidget* w : {t.Find("picArea"), t.Find("picBG"), t.Find("picFG"), t.Find("lblStepOf"),
                       static_cast<QWidget*>(c), static_cast<QWidget*>(c->View()),
                       static_cast<QWidget*>(t.window.get())}) {
        ASSERT_NE(w, nullptr);
        SCOPED_TRACE(w->objectName().toStdString());
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
        ASSERT_NE(a, nullptr);
        const QRect device(w->mapToGlobal(QPoint(0, 0)) * kRatio, w->size() * kRatio);
        EXPECT_EQ(a->rect(), device);
    }
}

}  // namespace
}  // namespace rastrel::ui::testing
