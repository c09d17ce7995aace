// Where the main window puts its controls: the layout at activation (in
// points, then pixels at the logical DPI), the designed geometry of the side
// panel, captions that fit, and the window itself.

#include <QAbstractButton>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>

#include "frmDrawTestSupport.h"
#include "window/MainWindowLayout.h"
#include "widgets/Units.h"

namespace rastrel::ui::testing {
namespace {

// EXPECT_DOUBLE_EQ allows for the last few bits of a floating-point sum. None of the four checks
// ends the test, so one wrong rectangle reports every side that is off.
void ExpectRect(const PointRect& r, double left, double top, double width, double height) {
    EXPECT_DOUBLE_EQ(r.left, left);
    EXPECT_DOUBLE_EQ(r.top, top);
    EXPECT_DOUBLE_EQ(r.width, width);
    EXPECT_DOUBLE_EQ(r.height, height);
}

TEST(MainWindowLayoutRule, TheWorkedExample) {
    const MainWindowLayout l = LayOutMainWindow(760, 550);
    ExpectRect(l.frameData, 665.25, 323.25, 84.75, 216.75);
    ExpectRect(l.cmdDrawLine, 675.25, 294.5, 54.75, 18.75);
    ExpectRect(l.cmdDrawCircle, 675.25, 265.75, 54.75, 18.75);
    ExpectRect(l.cmdRefresh, 675.25, 237, 54.75, 18.75);
    ExpectRect(l.picArea, 11.25, 11.25, 635.25, 520);
}

TEST(MainWindowLayoutRule, ATooSmallClientAreaGivesTheCanvasNoSize) {
    struct Case {
        double w, h, canvasW, canvasH;
    };
    // Width and height stop at zero separately: at 124 x 400 the width would be -0.75 and becomes
    // 0, while the height is still 400 - 30 = 370. 124.75 x 30 is the exact limit, and one point
    // more each way gives a canvas of 1 x 1.
    for (const Case c : {Case{124.75, 30, 0, 0}, Case{100, 20, 0, 0}, Case{0, 0, 0, 0}, Case{125.75, 31, 1, 1},
                         Case{124, 400, 0, 370}, Case{500, 29.5, 375.25, 0}}) {
        SCOPED_TRACE(::testing::Message() << c.w << " x " << c.h);
        const MainWindowLayout l = LayOutMainWindow(c.w, c.h);
        EXPECT_DOUBLE_EQ(l.picArea.width, c.canvasW);
        EXPECT_DOUBLE_EQ(l.picArea.height, c.canvasH);
        // The rest keeps its rules, even where that is off the window.
        EXPECT_DOUBLE_EQ(l.frameData.left, c.w - 94.75);
        // 226.75 is the frame's height of 216.75 plus its margin of 10, and 28.75 is one button
        // with its gap. For 0 x 0 the expected top is -313.
        EXPECT_DOUBLE_EQ(l.cmdRefresh.top, c.h - 226.75 - 3 * 28.75);
    }
}

TEST(MainWindowLayoutRule, PointsBecomePixelsAtTheLogicalDpi) {
    const MainWindowLayout l = LayOutMainWindow(760, 550);
    EXPECT_EQ(ToPixels(l.picArea, 96, 96), QRect(15, 15, 847, 693));
    EXPECT_EQ(ToPixels(l.frameData, 96, 96), QRect(887, 431, 113, 289));
    EXPECT_EQ(ToPixels(l.cmdRefresh, 96, 96), QRect(900, 316, 73, 25));
    // Each direction has its own DPI, here a factor of 2 across and 1 down. The left edge 22.5
    // rounds to 23. The width is 1270 because it is the distance between rounded edges: the right
    // edge is 646.5 x 2 = 1293, and 1293 - 23 = 1270.
    EXPECT_EQ(ToPixels(l.picArea, 144, 72), QRect(23, 11, 1270, 520));
    EXPECT_EQ(ToPixels(l.frameData, 120, 120), QRect(1109, 539, 141, 361));
    // An inch has 1440 twips, so 1695 x 96 / 1440 is exactly 113; at 120 DPI 141.25 rounds to 141.
    EXPECT_EQ(TwipsToPixels(1695, 96), 113);
    EXPECT_EQ(TwipsToPixels(1695, 120), 141);
}

TEST(MainWindowLayoutOnScreen, TheControlsFollowTheClientSizeAtActivation) {
    TestWindow t;
    ASSERT_TRUE(t.exposed);
    QWidget* client = t.window->centralWidget();
    // The factor 0.75 (72 points to 96 pixels) and the 96 passed to ToPixels below hold only at
    // this DPI.
    ASSERT_EQ(client->logicalDpiX(), 96);
    for (const QSize size : {QSize(1000, 700), QSize(1281, 803), QSize(700, 500)}) {
        SCOPED_TRACE(::testing::Message() << size.width() << " x " << size.height());
        t.window->resize(size);
        const MainWindowLayout l = LayOutMainWindow(client->width() * 0.75, client->height() * 0.75);
        EXPECT_EQ(t.Find("frameData")->geometry(), ToPixels(l.frameData, 96, 96));
        EXPECT_EQ(t.Find("cmdDrawLine")->geometry(), ToPixels(l.cmdDrawLine, 96, 96));
        EXPECT_EQ(t.Find("cmdDrawCircle")->geometry(), ToPixels(l.cmdDrawCircle, 96, 96));
        EXPECT_EQ(t.Find("cmdRefresh")->geometry(), ToPixels(l.cmdRefresh, 96, 96));
        EXPECT_EQ(t.Find("picArea")->geometry(), ToPixels(l.picArea, 96, 96));
        // One canvas pixel per device pixel, the origin at its centre, the axes through it.
        EXPECT_EQ(QSize(t.Canvas().Width(), t.Canvas().Height()), t.Find("picArea")->size());
        // The origin keeps the half of an odd size: a canvas 1115 pixels wide has its origin at
        // 557.5.
        EXPECT_FLOAT_EQ(ToFloat32(t.params.OriginX), static_cast<float>(t.Canvas().Width()) / 2);
        EXPECT_FLOAT_EQ(ToFloat32(t.params.OriginY), static_cast<float>(t.Canvas().Height()) / 2);
        EXPECT_EQ(t.At(0, 0), kBlack);
        // The first column and the last row are looked at because the axes have to reach the edges
        // of the resized canvas.
        EXPECT_EQ(t.Canvas().PixelAt(0, t.AxesCross().y()), kBlack);
        EXPECT_EQ(t.Canvas().PixelAt(t.AxesCross().x(), t.Canvas().Height() - 1), kBlack);
    }
    // A concrete case: a client area of 1000 x 660 pixels is 750 x 495 points.
    t.window->resize(1000, 660 + t.window->height() - client->height());
    ASSERT_EQ(client->size(), QSize(1000, 660));
    // The canvas is 750 - 124.75 = 625.25 points wide, which is 833.67 pixels, and comes out as
    // 834 between its rounded edges 15 and 849. Its height is 495 - 30 = 465 points, exactly 620
    // pixels.
    EXPECT_EQ(t.Find("picArea")->geometry(), QRect(15, 15, 834, 620));
    EXPECT_EQ(t.Find("frameData")->geometry(), QRect(874, 358, 113, 289));
    EXPECT_EQ(t.Find("cmdDrawLine")->geometry(), QRect(887, 319, 73, 25));
    EXPECT_FLOAT_EQ(ToFloat32(t.params.OriginX), 417.0f);
    EXPECT_FLOAT_EQ(ToFloat32(t.params.OriginY), 310.0f);
}

TEST(MainWindowLayoutOnScreen, AResizeKeepsTheDrawingAboutTheNewCentre) {
    TestWindow t;
    // The circle is drawn only here, so after each resize its pixels can be in place only if the
    // picture moved with the centre.
    t.window->DrawCircle();
    t.window->resize(900, 640);
    EXPECT_EQ(t.At(1, 50), kBlack);
    EXPECT_EQ(t.At(-50, -1), kBlack);
    EXPECT_EQ(t.At(1, 49), kGrey);
    t.window->resize(1200, 800);
    EXPECT_EQ(t.At(1, 50), kBlack);
    EXPECT_EQ(t.At(-50, -1), kBlack);
    // Only one pair of axes: the row just above the horizontal axis is clear.
    EXPECT_EQ(t.At(-200, 1), kGrey);
    EXPECT_EQ(t.At(200, -1), kGrey);
}

// At 96 DPI a pixel is 15 twips. All the numbers in the tables below are multiples of 15, so no
// rounding is involved: 735 x 255 twips are 49 x 17 pixels.
struct Designed {
    const char* name;
    int left, top, width, height;  // twips, in the container
};

TEST(MainWindowPanel, ControlsSitAtTheirDesignedPlaces) {
    TestWindow t;
    t.LineMode();  // the line panel's controls visible, for their geometry
    const auto px = [](int twips) { return TwipsToPixels(twips, 96); };
    // Positions count from the direct container, so the same left and top return in several
    // frames. frameCircle and frameLine have one and the same rectangle, because only the current
    // mode's frame is shown.
    for (const Designed& d : {
             Designed{"Label4", 120, 240, 735, 255},     Designed{"picBG", 840, 240, 735, 255},
             Designed{"Label5", 120, 600, 735, 255},     Designed{"picFG", 840, 600, 735, 255},
             Designed{"frameToDraw", 120, 1200, 1455, 855}, Designed{"optLine", 120, 240, 1215, 195},
             Designed{"optCircle", 120, 480, 1215, 195}, Designed{"Label8", 120, 2280, 855, 255},
             Designed{"lblWidth", 960, 2280, 615, 255},  Designed{"frameCircle", 120, 3000, 1455, 1215},
             Designed{"Label12", 120, 240, 615, 255},    Designed{"lblRadius", 720, 240, 615, 255},
             Designed{"Label14", 120, 480, 615, 255},    Designed{"lblCentre", 720, 480, 615, 255},
             Designed{"lblCircleAlgo", 0, 720, 1455, 495}, Designed{"frameLine", 120, 3000, 1455, 1215},
             Designed{"Label6", 120, 240, 495, 255},     Designed{"lblX0Y0", 600, 240, 735, 255},
             Designed{"Label10", 120, 480, 495, 255},    Designed{"lblX1Y1", 600, 480, 735, 255},
             Designed{"lblLineAlgo", 0, 720, 1455, 495},
         }) {
        QWidget* w = t.Find(d.name);
        ASSERT_NE(w, nullptr) << d.name;
        EXPECT_EQ(w->geometry(), QRect(px(d.left), px(d.top), px(d.width), px(d.height))) << d.name;
    }
    // The straight lines: one pixel on their designed row, across their designed span.
    for (const Designed& d : {Designed{"Line3", 0, 1080, 1680, 0}, Designed{"Line4", 0, 2160, 1680, 0},
                              Designed{"lineThick", 120, 2640, 1440, 0}, Designed{"Line5", 0, 2880, 1680, 0}}) {
        QWidget* w = t.Find(d.name);
        ASSERT_NE(w, nullptr) << d.name;
        // A line covers both of its end pixels, hence the extra one: 1680 twips are 112 pixels and
        // the line is 113 wide, as wide as the frame around it.
        EXPECT_EQ(w->geometry(), QRect(px(d.left), px(d.top), px(d.width) + 1, 1)) << d.name;
        EXPECT_EQ(w->parentWidget(), t.Find("frameData")) << d.name;
    }
    // A geometry is relative to the parent, so a control in the wrong container could still match
    // its rectangle above.
    EXPECT_EQ(t.Find("optLine")->parentWidget(), t.Find("frameToDraw"));
    EXPECT_EQ(t.Find("lblCentre")->parentWidget(), t.Find("frameCircle"));
    EXPECT_EQ(t.Find("lblX1Y1")->parentWidget(), t.Find("frameLine"));
}

// The width a caption has inside its control, and whether it fits there.
bool CaptionFits(QWidget* w, const QString& caption, std::string& why) {
    // In a button's caption '&' marks the access key and takes no room of its own, so the text is
    // measured without it.
    QString text = caption;
    text.remove('&');
    const QFontMetrics fm = w->fontMetrics();
    QRect room;
    int flags = Qt::TextSingleLine;
    if (auto* label = qobject_cast<QLabel*>(w)) {
        room = label->contentsRect();
        // A wrapping label may use several lines. The flag replaces the single-line one, and the
        // height then decides whether the text fits.
        if (label->wordWrap()) flags = Qt::TextWordWrap;
    } else if (qobject_cast<QRadioButton*>(w)) {
        // The option's circle and the gap after it come off the room for the text. The circle's
        // height is checked separately, since the text's rectangle does not include it.
        const int indicator = w->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, w) +
                              w->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, w);
        room = w->rect().adjusted(indicator, 0, 0, 0);
        if (w->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight, nullptr, w) > w->height()) {
            why = "the option's circle is taller than the button";
            return false;
        }
    } else {
        const int margin = w->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, w);
        room = w->rect().adjusted(margin, 0, -margin, 0);
    }
    // The rectangle returned may be larger than the room passed in, which is how an overflow
    // shows. Only the sizes are compared, so the centring does not matter.
    const QRect need = fm.boundingRect(room, flags | Qt::AlignCenter, text);
    if (need.width() > room.width() || need.height() > room.height()) {
        why = "needs " + std::to_string(need.width()) + " x " + std::to_string(need.height()) + ", has " +
              std::to_string(room.width()) + " x " + std::to_string(room.height());
        return false;
    }
    return true;
}

TEST(MainWindowPanel, NoCaptionIsCutOffInEitherMode) {
    TestWindow t;
    // The longest algorithm name, the largest radius and an end point longer
    // than the start-up one, which the label shows in a smaller font.
    t.params.LineAlgo = "Bresenhams Algorithm";
    t.params.Radius = 300;
    t.params.X1 = VariantValue::Int16(300);
    t.params.Y1 = -100;
    for (bool line : {false, true}) {
        // Switching the mode fills the line panel from the parameters, which brings the long
        // algorithm name and end point into the labels.
        if (line) t.LineMode();
        for (QWidget* w : t.window->findChildren<QWidget*>()) {
            if (!w->isVisible()) continue;
            QString caption;
            if (auto* label = qobject_cast<QLabel*>(w))
                caption = label->text();
            else if (auto* button = qobject_cast<QAbstractButton*>(w))
                caption = button->text();
            if (caption.isEmpty()) continue;
            std::string why;
            EXPECT_TRUE(CaptionFits(w, caption, why)) << w->objectName().toStdString() << " \""
                                                      << caption.toStdString() << "\": " << why;
        }
    }
    EXPECT_EQ(t.window->font().family(), "DejaVu Sans");
    // "(300,-100)" is one character longer than the start-up "(100,100)" and gets a smaller font,
    // while the short "(0,0)" beside it keeps the window's font: each label is fitted by itself.
    EXPECT_LT(t.Find("lblX1Y1")->font().pointSizeF(), t.window->font().pointSizeF());
    EXPECT_EQ(t.Find("lblX0Y0")->font().pointSizeF(), t.window->font().pointSizeF());
}

TEST(MainWindowPanel, AValueTooLongForItsLabelIsWholeInTheTooltip) {
    TestWindow t;
    t.params.X0 = VariantValue::Text("123456789012345");
    t.Click("optLine");
    auto* label = t.Find<QLabel>("lblX0Y0");
    EXPECT_EQ(label->text(), "(123456789012345,0)");
    EXPECT_EQ(label->toolTip(), "(123456789012345,0)");
}

TEST(MainWindowFrame, CaptionCloseBoxOnlyWhiteAndResizable) {
    TestWindow t;
    EXPECT_EQ(t.window->windowTitle(), "Rastrel ");
    const Qt::WindowFlags flags = t.window->windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_NE(t.window->minimumSize(), t.window->maximumSize());
    EXPECT_EQ(t.window->centralWidget()->palette().color(QPalette::Window), QColor(Qt::white));
    EXPECT_EQ(t.Find("frameData")->palette().color(QPalette::Window), QColor(Qt::white));
    // The colour is looked up through the button's own background role, which need not be the
    // Window role used for the two checks above.
    EXPECT_EQ(t.Find("optLine")->palette().color(t.Find("optLine")->backgroundRole()), QColor(Qt::white));
}

TEST(MainWindowFrame, OpensMaximisedOverTheAvailableScreen) {
    TestWindow t(false, QSize());
    t.window->ShowMaximised();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(t.window.get()));
    EXPECT_TRUE(t.window->windowState().testFlag(Qt::WindowMaximized));
    EXPECT_EQ(t.window->frameGeometry(), t.window->screen()->availableGeometry());
    EXPECT_TRUE(t.OnlyAxes(kGrey));
    // QRect::bottom() is the last row inside the rectangle, so 1 is added to get the edge. The
    // 18.75 points below the canvas are 25 pixels at 96 DPI.
    EXPECT_EQ(t.Find("picArea")->geometry().bottom() + 1 + PointsToPixels(18.75, 96),
              t.window->centralWidget()->height());
}

}  // namespace
}  // namespace rastrel::ui::testing
