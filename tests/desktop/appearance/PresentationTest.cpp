// Presentation mode: the layout rule at twice the scale, the window full
// screen with every control twice its size, and everything as it was on
// leaving; the overlays' thickness and colours for the style in force.

#include <QDockWidget>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QScrollBar>
#include <cstdlib>

#include "frmDrawTestSupport.h"
#include "view/CanvasView.h"
#include "inspect/Magnification.h"
#include "window/MainWindowLayout.h"
#include "view/OverlayStyle.h"
#include "stepping/StepThrough.h"
#include "widgets/Units.h"
#include <QHeaderView>
#include <QTableView>
#include <vector>
#include "Soon.h"

inline void PrintTo(const QRect& r, std::ostream* os) {
    *os << "(" << r.x() << "," << r.y() << " " << r.width() << "x" << r.height() << ")";
}
inline void PrintTo(const QPoint& p, std::ostream* os) {
    *os << "(" << p.x() << "," << p.y() << ")";
}
inline void PrintTo(const QSize& s, std::ostream* os) { *os << s.width() << "x" << s.height(); }

namespace rastrel::ui::testing {
namespace {

void SaveGrab(const QImage& shot, const char* what) {
    if (const char* dir = std::getenv("RASTREL_GRAB_DIR"))
        shot.save(QStringLiteral("%1/presentation-%2.png").arg(dir, what));
}

TEST(PresentationLayoutRule, TwiceTheScaleIsTheWorkedExampleTwiceAsLarge) {
    // A client area of 1520 x 1100 points is the worked example's 760 x 550, doubled.
    const MainWindowLayout l = LayOutMainWindow(1520, 1100, 2.0);
    const auto expect = [](const PointRect& r, double left, double top, double width,
                           double height) {
        EXPECT_DOUBLE_EQ(r.left, left);
        EXPECT_DOUBLE_EQ(r.top, top);
        EXPECT_DOUBLE_EQ(r.width, width);
        EXPECT_DOUBLE_EQ(r.height, height);
    };
    expect(l.frameData, 1330.5, 646.5, 169.5, 433.5);
    expect(l.cmdDrawLine, 1350.5, 589, 109.5, 37.5);
    expect(l.cmdDrawCircle, 1350.5, 531.5, 109.5, 37.5);
    expect(l.cmdRefresh, 1350.5, 474, 109.5, 37.5);
    expect(l.picArea, 22.5, 22.5, 1270.5, 1040);
    // At scale 1 the rule is unchanged: the panel 10 points from the edges.
    expect(LayOutMainWindow(1520, 1100).frameData, 1425.25, 873.25, 84.75, 216.75);
}

// Everything a test compares before presenting and after it.
struct WindowState {
    QImage picture;
    int factor = 0;
    QPoint scroll;
    QRect windowGeometry;
    std::vector<std::pair<QString, QRect>> controls;
    std::string params;

    static WindowState Of(const TestWindow& t) {
        WindowState s;
        auto* view = t.Find<CanvasView>("picArea");
        s.picture = t.Picture();
        s.factor = view->Factor();
        s.scroll = view->Mapping().scroll;
        s.windowGeometry = t.window->geometry();
        for (QWidget* w : t.window->findChildren<QWidget*>())
            if (!w->objectName().isEmpty() && !w->isWindow() && w->isVisible())
                s.controls.emplace_back(w->objectName(), w->geometry());
        const DrawingParams& p = t.params;
        s.params = ToText(p.X0) + "|" + ToText(p.Y0) + "|" + ToText(p.X1) + "|" +
                   std::to_string(p.Y1) + "|" + std::to_string(p.Radius) + "|" +
                   std::to_string(p.Thickness) + "|" + ToText(p.OriginX) + "|" + ToText(p.OriginY) +
                   "|" + p.ShapeMode + "|" + p.LineAlgo + "|" + p.PenPrimitive;
        return s;
    }
};

struct Designed {
    const char* name;
    int left, top, width, height;  // twips, in the container
};

TEST(Presentation, FullScreenWithTheControlsTwiceTheirSizeAndTheDrawingFitted) {
    TestWindow t;
    ASSERT_TRUE(t.exposed);
    t.LineMode();
    t.window->DrawLine();
    t.Key(Qt::Key_F11);
    const QRect screen = t.window->screen()->geometry();
    EXPECT_EQ_SOON(t.window->geometry(), screen, 5000);
    EXPECT_TRUE(t.window->Presenting());
    EXPECT_TRUE(t.Action("mnuPresentation")->isChecked());

    // The controls on the client area: the layout rule at twice the scale.
    QWidget* client = t.window->centralWidget();
    const MainWindowLayout l = LayOutMainWindow(PixelsToPoints(client->width(), 96),
                                                PixelsToPoints(client->height(), 96), 2.0);
    for (const auto& [name, rect] :
         std::vector<std::pair<const char*, PointRect>>{{"frameData", l.frameData},
                                                        {"cmdDrawLine", l.cmdDrawLine},
                                                        {"cmdDrawCircle", l.cmdDrawCircle},
                                                        {"cmdRefresh", l.cmdRefresh},
                                                        {"picArea", l.picArea}})
        EXPECT_EQ(t.Find(name)->geometry(), ToPixels(rect, 96, 96)) << name;
    EXPECT_EQ(t.Find("frameData")->width(), 2 * TwipsToPixels(1695, 96));
    // The panel's controls: their designed places, twice as far and twice as large.
    const auto px = [](int twips) { return 2 * TwipsToPixels(twips, 96); };
    for (const Designed& d :
         {Designed{"Label4", 120, 240, 735, 255}, Designed{"picFG", 840, 600, 735, 255},
          Designed{"frameToDraw", 120, 1200, 1455, 855}, Designed{"optCircle", 120, 480, 1215, 195},
          Designed{"lblWidth", 960, 2280, 615, 255}, Designed{"frameLine", 120, 3000, 1455, 1215},
          Designed{"lblX1Y1", 600, 480, 735, 255}, Designed{"lblLineAlgo", 0, 720, 1455, 495}})
        EXPECT_EQ(t.Find(d.name)->geometry(),
                  QRect(px(d.left), px(d.top), px(d.width), px(d.height)))
            << d.name;
    // The straight lines: two pixels on twice their row, across twice their span.
    EXPECT_EQ(t.Find("Line3")->geometry(), QRect(0, px(1080), px(1680) + 2, 2));
    EXPECT_EQ(t.Find("lineThick")->geometry(), QRect(px(120), px(2640), px(1440) + 2, 2));
    // Texts twice as large, in the window and in its menus.
    EXPECT_DOUBLE_EQ(t.Find("cmdDrawLine")->font().pointSizeF(), 14.0);
    EXPECT_DOUBLE_EQ(t.window->findChild<QMenu*>("mnuView")->font().pointSizeF(), 14.0);
    EXPECT_GE(t.window->menuBar()->height(), 2 * QMenuBar().sizeHint().height() - 4);
    // The status bar's position has the room of its larger text.
    auto* position = t.Find<QLabel>("lblPosition");
    EXPECT_GE(position->height(), QFontMetrics(position->font()).height());

    // The canvas fits the line's 101 x 101 pixels: the next factor up would not.
    auto* view = t.Find<CanvasView>("picArea");
    const QSize room = view->ViewSize();
    EXPECT_EQ(view->Factor(), rastrel::inspect::FitZoomFactor(101, 101, room.width(), room.height()));
    EXPECT_GT(view->Factor(), 1);
    EXPECT_GT(101 * rastrel::inspect::NextZoomFactor(view->Factor()), std::min(room.width(), room.height()));
    SaveGrab(t.window->grab().toImage(), "full-screen");
}

TEST(Presentation, LeavingGivesBackPictureZoomParametersAndEveryControlsPlace) {
    for (const Qt::Key leave : {Qt::Key_F11, Qt::Key_Escape}) {
        SCOPED_TRACE(leave == Qt::Key_F11 ? "F11" : "Escape");
        TestWindow t;
        ASSERT_TRUE(t.exposed);
        t.params.Radius =
            120;  // a picture that reaches beyond the scaled canvas's height in points
        t.window->DrawCircle();
        t.LineMode();
        t.window->DrawLine();
        auto* view = t.Find<CanvasView>("picArea");
        view->ZoomKeepingCentre(3);
        view->CentreOn(QPointF(t.AxesCross() + QPoint(40, -30)));
        const WindowState before = WindowState::Of(t);

        t.Key(Qt::Key_F11);
        EXPECT_EQ_SOON(t.window->geometry(), t.window->screen()->geometry(), 5000);
        // An activation while presenting (the dialog closing) keeps the picture too.
        t.window->Activate();
        EXPECT_EQ(t.Picture(), before.picture);
        t.Key(leave);
        EXPECT_FALSE(t.window->Presenting());
        EXPECT_EQ_SOON(t.window->geometry(), before.windowGeometry, 5000);
        QTest::qWait(20);  // the view settles once the window has its size

        const WindowState after = WindowState::Of(t);
        EXPECT_EQ(after.picture, before.picture);
        EXPECT_EQ(after.factor, 3);
        EXPECT_EQ(after.scroll, before.scroll);
        EXPECT_EQ(after.params, before.params);
        ASSERT_EQ(after.controls.size(), before.controls.size());
        for (std::size_t i = 0; i < after.controls.size(); ++i)
            EXPECT_EQ(after.controls[i], before.controls[i])
                << before.controls[i].first.toStdString();
        EXPECT_DOUBLE_EQ(t.Find("lblX0Y0")->font().pointSizeF(), 7.0);
        EXPECT_DOUBLE_EQ(t.window->findChild<QMenu*>("mnuView")->font().pointSizeF(), 7.0);
        EXPECT_FALSE(t.Action("mnuPresentation")->isChecked());
    }
}

TEST(Presentation, AMaximisedWindowFillsTheScreenAndIsMaximisedAgainAfter) {
    TestWindow t(false, QSize());
    t.window->ShowMaximised();
    QScreen* screen = t.window->screen();
    const QRect available = screen->availableGeometry();
    EXPECT_EQ_SOON(t.window->frameGeometry(), available, 5000);
    const QImage picture = t.Picture();

    t.Trigger("mnuPresentation");
    EXPECT_EQ_SOON(t.window->geometry(), screen->geometry(), 5000);
    EXPECT_EQ(t.Picture(), picture);  // the larger canvas shows the same picture, whole
    // A smaller available area meanwhile (a panel that comes up) leaves the
    // presenting window as it is.
    emit screen->availableGeometryChanged(QRect(0, 0, 1200, 800));
    QTest::qWait(50);
    EXPECT_EQ(t.window->geometry(), screen->geometry());
    EXPECT_TRUE(t.window->Presenting());
    EXPECT_EQ(t.Picture(), picture);
    emit screen->availableGeometryChanged(available);

    t.Trigger("mnuPresentation");
    EXPECT_TRUE_SOON(t.window->windowHandle()->windowStates().testFlag(Qt::WindowMaximized), 5000);
    EXPECT_EQ_SOON(t.window->frameGeometry(), available, 5000);
    EXPECT_NE(t.window->minimumSize(), t.window->maximumSize());  // no fixed size: maximisable
    // (This platform may give the window back without its frame, and so a
    // little larger: the picture then keeps every pixel about its centre.)
    const QImage after = t.Picture();
    ASSERT_GE(after.width(), picture.width());
    ASSERT_GE(after.height(), picture.height());
    const QPoint shift(after.width() / 2 - picture.width() / 2,
                       after.height() / 2 - picture.height() / 2);
    EXPECT_EQ(after.copy(QRect(shift, picture.size())), picture);
}

TEST(Presentation, EscapeFirstLeavesSteppingThenPresentation) {
    TestWindow t;
    ASSERT_TRUE(t.exposed);
    t.Key(Qt::Key_F11);
    EXPECT_TRUE_SOON(t.window->Presenting(), 5000);
    t.Key(Qt::Key_F10);
    auto* stepping = t.window->findChild<StepThrough*>();
    ASSERT_NE(stepping, nullptr);
    ASSERT_TRUE(stepping->Active());
    // The steps panel is twice its usual width.
    // The steps panel twice its usual 460 pixels, within two fifths of the screen.
    EXPECT_EQ_SOON(t.Find("dockSteps")->width(), 1920 * 2 / 5, 5000);
    SaveGrab(t.window->grab().toImage(), "stepping");
    t.Key(Qt::Key_Escape);
    EXPECT_FALSE(stepping->Active());
    EXPECT_TRUE(t.window->Presenting());
    t.Key(Qt::Key_Escape);
    EXPECT_FALSE(t.window->Presenting());
    // Not presenting, Escape is the step mode's own again.
    t.Key(Qt::Key_F10);
    ASSERT_TRUE(stepping->Active());
    QTest::keyClick(t.Find("picArea"), Qt::Key_Escape);
    EXPECT_FALSE(stepping->Active());
    EXPECT_FALSE(t.window->Presenting());
}

// The steps panel's controls, by name, where they lie in the panel.
std::vector<std::pair<QString, QRect>> PanelLayout(const TestWindow& t) {
    std::vector<std::pair<QString, QRect>> controls;
    for (QWidget* w : t.Find("stepsPanel")->findChildren<QWidget*>())
        if (!w->objectName().isEmpty() && w->isVisible())
            controls.emplace_back(w->objectName(), w->geometry());
    return controls;
}

// Leaving the step mode while presenting, then presenting: the emptied steps
// panel is laid out exactly as when the step mode is left without presenting.
TEST(Presentation, TheEmptiedStepsPanelIsLaidOutAsWithoutPresenting) {
    const auto run = [](bool present) {
        TestWindow t;
        EXPECT_TRUE(t.exposed);
        t.params.Radius = 20;
        t.params.Thickness = 3;
        t.Find<CanvasView>("picArea")->ZoomKeepingCentre(8);
        t.Key(Qt::Key_F10);
        for (int i = 0; i < 3; ++i) t.Key(Qt::Key_Right);
        if (present) {
            t.Key(Qt::Key_F11);
            EXPECT_TRUE_SOON(t.window->Presenting(), 5000);
            QTest::qWait(50);
        }
        t.Key(Qt::Key_Escape);
        if (present) {
            t.Key(Qt::Key_Escape);
            EXPECT_FALSE_SOON(t.window->Presenting(), 5000);
        }
        EXPECT_FALSE(t.window->findChild<StepThrough*>()->Active());
        QTest::qWait(100);
        return PanelLayout(t);
    };
    const std::vector<std::pair<QString, QRect>> alone = run(false);
    const std::vector<std::pair<QString, QRect>> presented = run(true);
    ASSERT_EQ(presented.size(), alone.size());
    for (std::size_t i = 0; i < alone.size(); ++i)
        EXPECT_EQ(presented[i], alone[i]) << alone[i].first.toStdString();
}

// Stepping first, then presenting: the step table's columns widen with the
// larger font, so that no header is cut; leaving narrows them again.
TEST(Presentation, TheStepTablesColumnsFollowTheFont) {
    TestWindow t;
    ASSERT_TRUE(t.exposed);
    t.Key(Qt::Key_F10);
    auto* table = t.window->findChild<QTableView*>("tblSteps");
    ASSERT_NE(table, nullptr);
    QHeaderView* header = table->horizontalHeader();
    const auto cut = [&] {
        std::vector<int> columns;
        for (int c = 0; c + 1 < header->count(); ++c)
            if (header->sectionSize(c) < header->sectionSizeHint(c)) columns.push_back(c);
        return columns;
    };
    const int before = header->sectionSize(1);
    EXPECT_EQ(cut(), std::vector<int>{});
    t.Key(Qt::Key_F11);
    EXPECT_TRUE_SOON(t.window->Presenting(), 5000);
    EXPECT_EQ(cut(), std::vector<int>{});
    EXPECT_GT(header->sectionSize(1), before);
    t.Key(Qt::Key_Escape);  // leaves the step mode
    t.Key(Qt::Key_F10);
    t.Key(Qt::Key_F11);
    EXPECT_FALSE_SOON(t.window->Presenting(), 5000);
    EXPECT_EQ(header->sectionSize(1), before);
}

TEST(Presentation, AfterLeavingTheUsersZoomHoldsWhenTheViewChangesSize) {
    TestWindow t;
    ASSERT_TRUE(t.exposed);
    t.window->DrawCircle();
    t.Key(Qt::Key_F11);
    EXPECT_TRUE_SOON(t.window->Presenting(), 5000);
    t.Key(Qt::Key_F9);  // the steps panel, still open after leaving: a narrower view
    t.Key(Qt::Key_F11);
    QTest::qWait(20);
    auto* view = t.Find<CanvasView>("picArea");
    EXPECT_EQ(view->Factor(), 1);
    t.Trigger("mnuZoomIn");
    const int chosen = view->Factor();
    ASSERT_GT(chosen, 1);
    t.Key(Qt::Key_F9);  // the panel closes: the view grows
    QTest::qWait(20);
    EXPECT_EQ(view->Factor(), chosen);
}

TEST(Presentation, MessagesTakeTheWindowsLargerFont) {
    TestWindow t(true);
    ASSERT_TRUE(t.exposed);
    t.Key(Qt::Key_F11);
    EXPECT_TRUE_SOON(t.window->Presenting(), 5000);
    t.LineMode();
    t.params.Y1 = -10;  // a slope below 0: the warning
    double pointSize = 0;
    ModalCloser closer([&](QWidget* box) {
        pointSize = box->font().pointSizeF();
        SaveGrab(box->grab().toImage(), "message");
        box->close();
    });
    t.window->DrawLine();
    EXPECT_DOUBLE_EQ(pointSize, 14.0);
}

// The top edge of the current step's pixel at factor 32: the outline's rows
// in the step colour, then, in high contrast, the rows of its dark halo, then
// the pixel as drawn (red).
TEST(OverlayStyleOnCanvas, TheStepOutlineIsThickerWhenPresentingAndHaloedInHighContrast) {
    struct Case {
        OverlayStyle style;
        int width;
        QRgb colour;
        int halo;
    };
    const QRgb red = qRgb(200, 0, 0);
    for (const Case c :
         {Case{{1.0, false}, 2, qRgb(255, 190, 0), 0}, Case{{2.0, false}, 4, qRgb(255, 190, 0), 0},
          Case{{1.0, true}, 2, qRgb(255, 255, 0), 1}, Case{{2.0, true}, 4, qRgb(255, 255, 0), 2}}) {
        SCOPED_TRACE(::testing::Message()
                     << "scale " << c.style.scale << ", high contrast " << c.style.highContrast);
        TestWindow t;
        ASSERT_TRUE(t.exposed);
        t.fake->answers.push_back(QColor(200, 0, 0));
        t.window->PickDrawColour();
        t.LineMode();
        t.params.X0 = rastrel::VariantValue::Int16(10);
        t.params.Y0 = rastrel::VariantValue::Int16(10);
        t.params.X1 = rastrel::VariantValue::Int16(40);
        t.params.Y1 = 20;
        t.window->StepThrough();
        auto* view = t.Find<CanvasView>("picArea");
        const QPoint pixel = t.AxesCross() + QPoint(10, -10);
        view->ZoomKeepingCentre(32);
        view->CentreOn(QPointF(pixel) + QPointF(0.5, 0.5));
        SetOverlayStyle(c.style);
        const QImage shot =
            view->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        SaveGrab(shot, c.style.highContrast ? (c.style.scale > 1 ? "hc-2" : "hc-1")
                                            : (c.style.scale > 1 ? "2" : "1"));
        SetOverlayStyle({});
        const QRect block = view->Mapping().BlockOf(pixel);
        const int x = block.center().x() + 4;  // clear of the dot at the centre
        const int top = block.top();
        for (int y = top; y < top + c.width; ++y)
            EXPECT_EQ(shot.pixel(x, y), c.colour) << "row " << y - top;
        for (int y = top + c.width; y < top + c.width + c.halo; ++y)
            EXPECT_EQ(shot.pixel(x, y), qRgb(0, 0, 0)) << "row " << y - top;
        EXPECT_EQ(shot.pixel(x, top + c.width + c.halo), red);
    }
}

TEST(OverlayStyleOnCanvas, HighContrastIsAViewItemThatKeepsToTheStyle) {
    TestWindow t;
    QAction* item = t.Action("mnuHighContrast");
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->isCheckable());
    EXPECT_FALSE(CurrentOverlayStyle().highContrast);
    item->trigger();
    EXPECT_TRUE(CurrentOverlayStyle().highContrast);
    EXPECT_EQ(CurrentOverlayColours().step, QColor(255, 255, 0));
    item->trigger();
    EXPECT_FALSE(CurrentOverlayStyle().highContrast);
    EXPECT_EQ(CurrentOverlayColours().step, QColor(255, 190, 0));
}

}  // namespace
}  // namespace rastrel::ui::testing
