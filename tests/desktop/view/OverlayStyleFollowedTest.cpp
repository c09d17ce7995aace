// The comparison's marks and legend and the guess's marks follow the overlay
// style: larger when presenting and on a screen of ratio 2, in their
// high-contrast colours in high contrast, and painted again when it changes;
// the comparison window's text and size at the presentation scale.

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QStyle>
#include <QTableWidget>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "frmDrawTestSupport.h"
#include "view/CanvasView.h"
#include "view/ColourVision.h"
#include "compare/CompareMarks.h"
#include "compare/CompareWindow.h"
#include "view/OverlayStyle.h"
#include "Soon.h"

namespace rastrel::ui::testing {
namespace {

void SaveGrab(const QImage& shot, const QString& what) {
    if (const char* dir = std::getenv("RASTREL_GRAB_DIR"))
        shot.save(QStringLiteral("%1/style-%2.png").arg(dir, what));
}

// Sets the style for the scope, and the usual style after it.
struct StyleFor {
    explicit StyleFor(OverlayStyle style) { SetOverlayStyle(style); }
    ~StyleFor() { SetOverlayStyle({}); }
};

const OverlayStyle kUsual{1.0, false};
const OverlayStyle kPresenting{2.0, false};
const OverlayStyle kHighContrast{1.0, true};

// B's sample block (a square marker in black on its fill), in device pixels:
// its fill, and the first and last column of the marker along the middle row.
TEST(CompareMarksStyle, TheMarkerGrowsWithTheScaleAndTheRatioWithinItsBlock) {
    struct Case {
        OverlayStyle style;
        int side;
        double ratio;
        QColor fill;
        int first, last;
    };
    const QColor orange(230, 159, 0), yellow(255, 190, 0);
    // At least 3 device pixels, 6 at scale 2 or ratio 2; but a pixel short
    // of the block's edges, and never less than three fifths of it.
    for (const Case& c : {
             Case{kUsual, 9, 1, orange, 2, 6},
             Case{kPresenting, 9, 1, orange, 2, 7},
             Case{kUsual, 7, 1, orange, 2, 5},
             Case{kPresenting, 7, 1, orange, 1, 5},
             Case{kPresenting, 16, 1, orange, 3, 11},
             Case{kHighContrast, 9, 1, yellow, 2, 6},
             Case{kUsual, 8, 1, orange, 2, 5},
             Case{kUsual, 4, 2, orange, 1, 6},
         }) {
        SCOPED_TRACE(::testing::Message()
                     << "scale " << c.style.scale << ", high contrast " << c.style.highContrast
                     << ", side " << c.side << ", ratio " << c.ratio);
        const StyleFor style(c.style);
        const QPixmap sample = SampleBlock(0b10, c.side, c.ratio);
        EXPECT_DOUBLE_EQ(sample.devicePixelRatio(), c.ratio);
        const QImage image = sample.toImage();
        const int device = static_cast<int>(c.side * c.ratio);
        ASSERT_EQ(image.size(), QSize(device, device));
        const int middle = (device - 1) / 2;
        for (int x = 0; x < device; ++x) {
            const bool ink = x >= c.first && x <= c.last;
            EXPECT_EQ(QColor(image.pixel(x, middle)), ink ? QColor(Qt::black) : c.fill)
                << "column " << x;
        }
    }
}

TEST(CompareMarksStyle, TwoDrawingsSplitTheSampleAtItsMiddleDevicePixel) {
    for (const double ratio : {1.0, 2.0}) {
        const QImage image = SampleBlock(0b11, 24, ratio).toImage();
        const int half = static_cast<int>(12 * ratio);
        EXPECT_EQ(QColor(image.pixel(half - 1, 1)), kDrawingLooks[0].fill) << ratio;
        EXPECT_EQ(QColor(image.pixel(half, 1)), kDrawingLooks[1].fill) << ratio;
    }
}

// The high-contrast fills stay apart with each common colour vision
// deficiency, their closest two further apart than the usual closest two,
// and in grey; apart from the white background too; each ink stands out on
// its fill.
TEST(CompareMarksStyle, TheHighContrastFillsStayApartForEveryoneAndInGrey) {
    const auto rgb = [](const QColor& c) {
        return Rgb{static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
                   static_cast<std::uint8_t>(c.blue())};
    };
    const auto grey = [](const QColor& c) {
        return 0.299 * c.red() + 0.587 * c.green() + 0.114 * c.blue();
    };
    double closest = 100, usualClosest = 100;
    for (std::size_t a = 0; a < 3; ++a) {
        const QColor fill = kHighContrastLooks[a].fill;
        EXPECT_GT(LeastDifference(rgb(fill), Rgb{255, 255, 255}), 30) << a;
        EXPECT_GT(LeastDifference(rgb(fill), rgb(kHighContrastLooks[a].ink)), 40) << a;
        for (std::size_t b = a + 1; b < 3; ++b) {
            const QColor other = kHighContrastLooks[b].fill;
            SCOPED_TRACE(::testing::Message() << a << " and " << b);
            EXPECT_GT(LeastDifference(rgb(fill), rgb(other)), 40);
            EXPECT_GT(std::abs(grey(fill) - grey(other)), 50);
            closest = std::min(closest, LeastDifference(rgb(fill), rgb(other)));
            usualClosest = std::min(usualClosest, LeastDifference(rgb(kDrawingLooks[a].fill),
                                                                  rgb(kDrawingLooks[b].fill)));
        }
    }
    EXPECT_GT(closest, 2 * usualClosest);
}

// A comparison of the three line algorithms from (20, 20) to (30, 40).
struct CompareOpen : TestWindow {
    // The main window active again, above the comparison.
    void Activate() {
        window->windowHandle()->requestActivate();
        EXPECT_EQ_SOON(QApplication::activeWindow(), window.get(), 5000);
    }
    CompareWindow* Open() {
        LineMode();
        params.X0 = VariantValue::Int16(20);
        params.Y0 = VariantValue::Int16(20);
        params.X1 = VariantValue::Int16(30);
        params.Y1 = 40;
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        Key(Qt::Key_M, Qt::ControlModifier);
        CompareWindow* c = window->Comparison();
        if (c) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(c));
        }
        return c;
    }
    // The legend's samples, top to bottom.
    static std::vector<QPixmap> Samples(CompareWindow* c) {
        std::vector<QPixmap> out;
        for (QLabel* l : c->findChild<QWidget*>("wLegend")->findChildren<QLabel*>())
            if (!l->pixmap().isNull()) out.push_back(l->pixmap());
        return out;
    }
    static QString LegendText(CompareWindow* c) {
        QStringList texts;
        for (QLabel* l : c->findChild<QWidget*>("wLegend")->findChildren<QLabel*>())
            if (l->pixmap().isNull()) texts << l->text();
        return texts.join('\n');
    }
    // The header icon of a drawing's column, as the header draws it.
    static QImage HeaderIcon(CompareWindow* c, int drawing) {
        auto* table = c->findChild<QTableWidget*>("tblCompare");
        const int side = table->style()->pixelMetric(QStyle::PM_SmallIconSize);
        return table->horizontalHeaderItem(drawing)
            ->icon()
            .pixmap(QSize(side, side), c->devicePixelRatioF())
            .toImage();
    }
};

TEST(CompareWindowStyle, HighContrastRepaintsTheLegendTheHeaderAndTheMarks) {
    CompareOpen t;
    CompareWindow* c = t.Open();
    ASSERT_NE(c, nullptr);
    ASSERT_EQ(c->Result().drawings.size(), 3u);
    CanvasView* view = c->View();
    view->ZoomKeepingCentre(16);
    const QPoint axes(view->Surface().Width() / 2, view->Surface().Height() / 2);
    const QPoint pixel = axes + QPoint(21, -22);  // Simple's (21, 22), A's alone
    view->CentreOn(QPointF(pixel) + QPointF(0.5, 0.5));
    const auto blockColour = [&] {
        const QImage shot = view->viewport()->grab().toImage();
        return QColor(shot.pixel(view->Mapping().BlockOf(pixel).topLeft() + QPoint(2, 2)));
    };

    struct Look {
        const DrawingLooks& looks;
        const char* second;  // B's colour in the legend
        const char* shared;
    };
    for (const bool high : {false, true, false}) {
        SCOPED_TRACE(high ? "high contrast" : "usual");
        if (CurrentOverlayStyle().highContrast != high) t.Trigger("mnuHighContrast");
        const Look want = high ? Look{kHighContrastLooks, "yellow", "black"}
                               : Look{kDrawingLooks, "orange", "dark grey"};
        const std::vector<QPixmap> samples = CompareOpen::Samples(c);
        ASSERT_EQ(samples.size(), 5u);  // A, B, C, two, all three
        for (int d = 0; d < 3; ++d) {
            const QColor fill = want.looks[static_cast<std::size_t>(d)].fill;
            EXPECT_EQ(QColor(samples[static_cast<std::size_t>(d)].toImage().pixel(1, 1)), fill)
                << d;
            EXPECT_EQ(QColor(CompareOpen::HeaderIcon(c, d).pixel(1, 1)), fill) << d;
        }
        const QString legend = CompareOpen::LegendText(c);
        EXPECT_TRUE(legend.contains(QStringLiteral("Only in B (%1, square)").arg(want.second)))
            << legend.toStdString();
        EXPECT_TRUE(legend.contains(QStringLiteral("is %1.").arg(want.shared)))
            << legend.toStdString();
        EXPECT_EQ(blockColour(), want.looks[0].fill);
        if (high) SaveGrab(c->grab().toImage(), "compare-high-contrast");
    }
    SetOverlayStyle({});
}

TEST(CompareWindowStyle, PresentingTheWindowTakesTheScaleAndGivesItBackAfter) {
    const QSize usual(1200, 760);
    const QSize scaled =
        QSize(2400, 1520)
            .boundedTo(QGuiApplication::primaryScreen()->availableGeometry().size() * 9 / 10);
    const double font = QApplication::font().pointSizeF();
    const auto expectScale = [&](CompareWindow* c, int scale) {
        EXPECT_DOUBLE_EQ(c->font().pointSizeF(), font * scale);
        EXPECT_EQ(c->size(), scale == 1 ? usual : scaled);
        for (const QPixmap& p : CompareOpen::Samples(c))
            EXPECT_EQ(p.deviceIndependentSize(), QSizeF(24, 24) * scale);
    };
    for (const bool openFirst : {true, false}) {
        SCOPED_TRACE(openFirst ? "opened, then presenting" : "opened while presenting");
        CompareOpen t;
        ASSERT_TRUE(t.exposed);
        CompareWindow* c = nullptr;
        if (openFirst) {
            c = t.Open();
            ASSERT_NE(c, nullptr);
            expectScale(c, 1);
        }
        t.Activate();
        t.Key(Qt::Key_F11);
        ASSERT_TRUE(t.window->Presenting());
        if (!openFirst) c = t.Open();
        ASSERT_NE(c, nullptr);
        expectScale(c, 2);
        SaveGrab(c->grab().toImage(),
                 openFirst ? "compare-presenting" : "compare-opened-presenting");
        t.Activate();
        t.Key(Qt::Key_F11);
        ASSERT_FALSE(t.window->Presenting());
        expectScale(c, 1);
    }
}

// The extent, in device pixels, of the colour's pixels in the square of
// `reach` device pixels each side of a point.
QRect ExtentOf(const QImage& shot, QPoint centre, int reach, const QColor& colour) {
    QRect extent;
    for (int y = centre.y() - reach; y <= centre.y() + reach; ++y)
        for (int x = centre.x() - reach; x <= centre.x() + reach; ++x)
            if (QColor(shot.pixel(x, y)) == colour) extent |= QRect(x, y, 1, 1);
    return extent;
}

// Bresenham from (0, 0) to (4, 2) at factor 4, the guess for step 1 the
// lower candidate (1, 0), which is wrong: a cross over it; then step 2 asked.
TEST(GuessMarksStyle, TheCrossAndTheQuestionGrowWithTheScaleAndTakeTheHighContrastColours) {
    struct Case {
        OverlayStyle style;
        QColor cross, ask;
        int side;  // the mark's square, at least 10 device pixels times the scale
    };
    // The frame's line runs over the edge of its square, inset by its half width.
    for (const Case& c : {Case{kUsual, QColor(213, 94, 0), QColor(0, 114, 178), 10},
                          Case{kPresenting, QColor(213, 94, 0), QColor(0, 114, 178), 20},
                          Case{kHighContrast, QColor(255, 60, 0), QColor(0, 200, 255), 10}}) {
        SCOPED_TRACE(::testing::Message()
                     << "scale " << c.style.scale << ", high contrast " << c.style.highContrast);
        TestWindow t;
        ASSERT_TRUE(t.exposed);
        t.LineMode();
        t.params.LineAlgo = choice::kBresenham;
        t.params.X1 = VariantValue::Int16(4);
        t.params.Y1 = 2;
        auto* view = t.Find<CanvasView>("picArea");
        view->ZoomKeepingCentre(4);
        t.Key(Qt::Key_F10);
        t.Key(Qt::Key_G);
        t.Key(Qt::Key_Right);
        t.Key(Qt::Key_Down);
        t.Key(Qt::Key_Return);
        const StyleFor style(c.style);
        const auto centreOf = [&](int x, int y) {
            return view->Mapping().BlockOf(t.AxesCross() + QPoint(x, -y)).center() + QPoint(1, 1);
        };
        const QImage crossed = view->viewport()->grab().toImage();
        SaveGrab(crossed,
                 QStringLiteral("guess-%1-%2").arg(c.style.scale).arg(c.style.highContrast));
        const QRect cross = ExtentOf(crossed, centreOf(1, 0), 16, c.cross);
        // Its arms from a fifth of the square in to a fifth from its far side.
        EXPECT_NEAR(cross.width(), c.side * 0.6, 2) << cross.width();
        EXPECT_NEAR(cross.height(), c.side * 0.6, 2) << cross.height();

        t.Key(Qt::Key_Right);
        const QImage asked = view->viewport()->grab().toImage();
        const QRect frame = ExtentOf(asked, centreOf(2, 1), 16, c.ask);
        EXPECT_EQ(frame.width(), c.side);
    }
}

}  // namespace
}  // namespace rastrel::ui::testing
