// Stepping through a drawing in the main window: the keys on the canvas, the
// picture at each step against a normal drawing of the same parameters in a
// second window, the step table and the canvas selecting each other, the
// failing step, playing, the panel shown and hidden mid-drawing, and leaving
// the step mode.

#include <QAbstractItemView>
#include <QDockWidget>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QStatusBar>
#include <QTableView>
#include <random>
#include <set>

#include "frmDrawTestSupport.h"
#include "view/CanvasView.h"
#include "Soon.h"

namespace rastrel::ui::testing {
namespace {

const Rgb kRed{200, 0, 0};

// A window in line mode, drawing in red, set for the line (0,0)-(12,5) with
// the given algorithm, pen and width.
struct LineWindow : TestWindow {
    explicit LineWindow(const char* algo = choice::kBresenham, int width = 1,
                        const char* pen = choice::kRectangularPen, int x1 = 12, int y1 = 5) {
        fake->answers.push_back(QColor(200, 0, 0));
        Click("picFG");
        LineMode();
        params.LineAlgo = algo;
        params.PenPrimitive = pen;
        params.Thickness = static_cast<std::int16_t>(width);
        params.X1 = VariantValue::Int16(static_cast<std::int16_t>(x1));
        params.Y1 = static_cast<std::int16_t>(y1);
    }
    QString StepOf() const { return Find<QLabel>("lblStepOf")->text(); }
    QTableView* Table() const { return Find<QTableView>("tblSteps"); }
    int Row() const { return Table()->currentIndex().row(); }
};

// The picture `before` with the pixels of `drawn` (a normal drawing on the
// same picture) in the columns x <= lastColumn (Cartesian) put on it.
QImage Prefix(const QImage& before, const QImage& drawn, QPoint axes, int lastColumn) {
    QImage out = before.copy();
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x <= std::min(out.width() - 1, axes.x() + lastColumn); ++x)
            if (drawn.pixel(x, y) != before.pixel(x, y)) out.setPixel(x, y, drawn.pixel(x, y));
    return out;
}

TEST(StepThrough, KeysOnTheCanvasWalkTheStepsAndEachShowsThePixelsOfTheStepsSoFar) {
    LineWindow normal;
    normal.Click("cmdDrawLine");
    const QImage drawn = normal.Picture();

    LineWindow t;
    const QImage before = t.Picture();
    t.Key(Qt::Key_F10);
    ASSERT_TRUE(t.Find("dockSteps")->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), t.Find("picArea"));
    EXPECT_TRUE(t.window->statusBar()->isVisible());
    struct Press {
        Qt::Key key;
        int step;
    };
    const QPoint axes = t.AxesCross();
    EXPECT_EQ(t.Picture(), Prefix(before, drawn, axes, 0));
    EXPECT_EQ(t.StepOf(), "step 0 of 13");
    for (const Press p : {Press{Qt::Key_Right, 1}, Press{Qt::Key_Right, 2}, Press{Qt::Key_Right, 3},
                          Press{Qt::Key_Left, 2}, Press{Qt::Key_End, 12}, Press{Qt::Key_Right, 12},
                          Press{Qt::Key_Left, 11}, Press{Qt::Key_Home, 0}, Press{Qt::Key_Left, 0},
                          Press{Qt::Key_Right, 1}}) {
        t.Key(p.key);
        SCOPED_TRACE(::testing::Message() << "step " << p.step);
        EXPECT_EQ(t.StepOf(), QStringLiteral("step %1 of 13").arg(p.step));
        EXPECT_EQ(t.Row(), p.step);
        EXPECT_EQ(t.Picture(), Prefix(before, drawn, axes, p.step));
    }
    // The current step's text is the accessible description of the panel's controls and the canvas.
    const QString text = t.Find<QLabel>("lblStepText")->text();
    EXPECT_TRUE(text.startsWith("step 1: p = ")) << text.toStdString();
    EXPECT_TRUE(text.endsWith("plotted (1, 0)")) << text.toStdString();
    EXPECT_EQ(t.Table()->accessibleDescription(), text);
    EXPECT_EQ(t.Find("picArea")->accessibleDescription(), text);

    // Escape leaves the step mode, with the canvas exactly as the normal drawing left it.
    t.Key(Qt::Key_Escape);
    EXPECT_EQ(t.Picture(), drawn);
    EXPECT_FALSE(t.window->statusBar()->isVisible());
    EXPECT_EQ(t.Table()->model()->rowCount(), 0);
    t.Key(Qt::Key_Left);  // no longer stepping: the keys do nothing to the picture
    EXPECT_EQ(t.Picture(), drawn);
}

TEST(StepThrough, AnyOtherDrawOrClearCommandFirstFinishesTheDrawing) {
    // Each command after a normal drawing, against the same command in the middle of stepping.
    for (const char* command : {"cmdDrawLine", "cmdRefresh", "mnuModify"}) {
        SCOPED_TRACE(command);
        const auto run = [command](LineWindow& w) {
            ModalCloser closer;
            if (std::string_view(command) == "mnuModify")
                w.Trigger(command);
            else
                w.Click(command);
            QTest::qWait(20);
        };
        LineWindow normal(choice::kDDA, 3, choice::kPixelReplication);
        normal.Click("cmdDrawLine");
        run(normal);

        LineWindow t(choice::kDDA, 3, choice::kPixelReplication);
        t.Trigger("mnuStepThrough");
        t.Key(Qt::Key_Right);
        t.Key(Qt::Key_Right);
        ASSERT_EQ(t.StepOf(), "step 2 of 13");
        run(t);
        EXPECT_EQ(t.Picture(), normal.Picture());
        EXPECT_EQ(t.Table()->model()->rowCount(), 0);
    }
}

TEST(StepThrough, TheTableAndTheCanvasSelectEachOther) {
    // The square pen 3 wide: the pixel (3, y) is plotted by every step whose point lies within one
    // of it.
    LineWindow thin;
    thin.Click("cmdDrawLine");
    std::vector<int> rows;  // the row of the thin line in each column
    for (int x = 0; x <= 12; ++x)
        for (int y = -1; y <= 6; ++y)
            if (thin.At(x, y) == kRed) rows.push_back(y);
    ASSERT_EQ(rows.size(), 13u);

    LineWindow t(choice::kBresenham, 3, choice::kRectangularPen);
    t.Trigger("mnuStepThrough");
    // A row clicked in the table goes to that step.
    QTableView* table = t.Table();
    table->scrollTo(table->model()->index(7, 0));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier,
                      table->visualRect(table->model()->index(7, 1)).center());
    EXPECT_EQ(t.StepOf(), "step 7 of 13");
    EXPECT_EQ(t.At(7, rows[7]), kRed);
    EXPECT_EQ(t.At(8 + 1, rows[8]), kGrey);  // step 8's square is not drawn yet

    // A pixel clicked on the magnified canvas selects the first step that plotted it.
    auto* view = t.Find<CanvasView>("picArea");
    t.Key(Qt::Key_Plus, Qt::ControlModifier);
    t.Key(Qt::Key_Plus, Qt::ControlModifier);
    t.Key(Qt::Key_Plus, Qt::ControlModifier);
    ASSERT_EQ(view->Factor(), 4);
    const auto clickPixel = [&](int x, int y) {
        const QPoint pixel = t.AxesCross() + QPoint(x, -y);
        const QPoint scroll(view->horizontalScrollBar()->value(),
                            view->verticalScrollBar()->value());
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                          pixel * 4 - scroll + QPoint(2, 2));
    };
    for (const QPoint p :
         {QPoint(3, rows[3] + 1), QPoint(10, rows[10] - 1), QPoint(0, 0), QPoint(13, rows[12])}) {
        int first = -1;
        for (int j = 0; j <= 12 && first < 0; ++j)
            if (std::abs(j - p.x()) <= 1 &&
                std::abs(rows[static_cast<std::size_t>(j)] - p.y()) <= 1)
                first = j;
        SCOPED_TRACE(::testing::Message()
                     << "pixel " << p.x() << "," << p.y() << " first plotted at " << first);
        ASSERT_GE(first, 0);
        clickPixel(p.x(), p.y());
        EXPECT_EQ(t.Row(), first);
        EXPECT_EQ(t.StepOf(), QStringLiteral("step %1 of 13").arg(first));
        // Hovering names the step too.
        const QPointF over =
            (t.AxesCross() + QPoint(p.x(), -p.y())) * 4 -
            QPoint(view->horizontalScrollBar()->value(), view->verticalScrollBar()->value()) +
            QPoint(1, 1);
        QMouseEvent move(QEvent::MouseMove, over, view->viewport()->mapToGlobal(over), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(view->viewport(), &move);
        EXPECT_EQ(t.Find<QLabel>("lblPosition")->text(),
                  QStringLiteral("(%1, %2) \u00b7 step %3 of 13").arg(p.x()).arg(p.y()).arg(first));
    }
    // A pixel no step plotted leaves the step as it is.
    const int row = t.Row();
    clickPixel(-5, 5);
    EXPECT_EQ(t.Row(), row);
}

TEST(StepThrough, AFailingDrawingStopsAtTheFailingStepWhichShowsTheMessage) {
    // Slope 1.1: the warning first; then p grows by 200 a column until it leaves the 16-bit range.
    LineWindow normal(choice::kBresenham, 1, choice::kRectangularPen, 1000, 1100);
    normal.Click("cmdDrawLine");
    ASSERT_EQ(normal.fake->failures.size(), 1u);

    LineWindow t(choice::kBresenham, 1, choice::kRectangularPen, 1000, 1100);
    const QImage before = t.Picture();
    t.Key(Qt::Key_F10);
    EXPECT_EQ(t.fake->warnings, 1);
    ASSERT_EQ(t.fake->failures.size(), 1u);  // the usual message, once
    EXPECT_EQ(t.fake->failures[0], normal.fake->failures[0]);
    EXPECT_EQ(t.StepOf().left(7), "step 0 ");
    EXPECT_NE(t.Picture(), before);
    t.Key(Qt::Key_End);
    const QString text = t.Find<QLabel>("lblStepText")->text();
    EXPECT_TRUE(text.contains("stopped")) << text.toStdString();
    EXPECT_TRUE(text.contains("16-bit")) << text.toStdString();
    const int last = t.Row();
    EXPECT_EQ(t.StepOf(), QStringLiteral("step %1 of %2").arg(last).arg(last + 1));
    EXPECT_EQ(t.Picture(), normal.Picture());  // what the failing drawing left
    t.Key(Qt::Key_Left);
    EXPECT_NE(t.Find<QLabel>("lblStepText")->text(), text);
    t.Key(Qt::Key_Escape);
    EXPECT_EQ(t.Picture(), normal.Picture());
    EXPECT_EQ(t.fake->failures.size(), 1u);
}

TEST(StepThrough, ThePanelShownAndHiddenMidDrawingKeepsThePictureAndTheStep) {
    LineWindow t;
    t.Key(Qt::Key_F10);
    t.Key(Qt::Key_Right);
    t.Key(Qt::Key_Right);
    const QImage picture = t.Picture();
    const VariantValue originX = t.params.OriginX;
    QWidget* dock = t.Find("dockSteps");
    QAction* steps = t.Action("mnuSteps");
    ASSERT_TRUE(dock->isVisible());
    EXPECT_TRUE(steps->isChecked());
    const int narrow = t.Find("picArea")->width();
    for (bool shown : {false, true, false}) {
        t.Key(Qt::Key_F9);
        EXPECT_EQ(dock->isVisible(), shown);
        EXPECT_EQ(steps->isChecked(), shown);
        EXPECT_EQ(t.Picture(), picture);
        EXPECT_EQ(ToFloat32(t.params.OriginX), ToFloat32(originX));
        EXPECT_EQ(t.StepOf(), "step 2 of 13");
        EXPECT_EQ(t.Find("picArea")->width() > narrow,
                  !shown);  // only the view gives the panel room
    }
    t.Find("picArea")->setFocus();
    t.Key(Qt::Key_Right);  // still stepping
    EXPECT_EQ(t.StepOf(), "step 3 of 13");
}

TEST(StepThrough, PlayRunsAtTheChosenSpeedAndStopsAtTheLastStep) {
    LineWindow t;
    t.Key(Qt::Key_F10);
    auto* speed = t.Find<QSlider>("sliderSpeed");
    EXPECT_EQ(speed->minimum(), 1);
    EXPECT_EQ(speed->maximum(), 60);
    speed->setValue(60);
    EXPECT_EQ(t.Find<QLabel>("lblSpeed")->text(), "Speed: 60 steps/s");
    t.Key(Qt::Key_Space);
    EXPECT_EQ(t.Find<QPushButton>("cmdPlay")->text(), "P&ause");
    EXPECT_EQ_SOON(t.StepOf(), QStringLiteral("step 12 of 13"), 3000);
    EXPECT_EQ_SOON(t.Find<QPushButton>("cmdPlay")->text(), QStringLiteral("Pl&ay"), 1000);
    // Space again plays from the start; Space once more pauses where it is.
    t.Key(Qt::Key_Space);
    EXPECT_TRUE_SOON(t.Row() > 0, 1000);
    t.Key(Qt::Key_Space);
    const int paused = t.Row();
    QTest::qWait(100);
    EXPECT_EQ(t.Row(), paused);
}

TEST(StepThrough, EveryPanelControlIsReachableAndNamed) {
    LineWindow t;
    t.Key(Qt::Key_F10);
    for (const char* name : {"cmdFirstStep", "cmdPreviousStep", "cmdPlay", "cmdNextStep",
                             "cmdLastStep", "sliderSpeed", "tblSteps"}) {
        QWidget* w = t.Find(name);
        ASSERT_NE(w, nullptr) << name;
        EXPECT_FALSE(w->accessibleName().isEmpty()) << name;
        EXPECT_TRUE(w->focusPolicy() & Qt::TabFocus) << name;
    }
    // The buttons do what the keys do.
    t.Click("cmdLastStep");
    EXPECT_EQ(t.StepOf(), "step 12 of 13");
    t.Click("cmdPreviousStep");
    t.Click("cmdPreviousStep");
    EXPECT_EQ(t.StepOf(), "step 10 of 13");
    t.Click("cmdFirstStep");
    t.Click("cmdNextStep");
    EXPECT_EQ(t.StepOf(), "step 1 of 13");
    // The table's columns are those of the trace's Bresenham table, then the pixels.
    QAbstractItemModel* m = t.Table()->model();
    std::vector<QString> header;
    for (int c = 0; c < m->columnCount(); ++c)
        header.push_back(m->headerData(c, Qt::Horizontal).toString());
    EXPECT_EQ(header, (std::vector<QString>{"x", "p tested", "branch", "p after", "point",
                                            "pixels plotted"}));
    EXPECT_EQ(m->index(0, 4).data().toString(), "(0, 0)");
    EXPECT_EQ(m->index(12, 4).data().toString(), "(12, 5)");
}

TEST(StepThrough, ForRandomDrawingsTheLastStepIsTheNormalDrawingAndPreviousUndoesNext) {
    std::mt19937 random(20261222);
    const char* algos[] = {choice::kSimple, choice::kDDA, choice::kBresenham};
    const char* pens[] = {choice::kPixelReplication, choice::kRectangularPen};
    for (int round = 0; round < 6; ++round) {
        const bool line = round % 2 == 0;
        const int width = std::uniform_int_distribution<int>(1, 6)(random);
        const char* algo = algos[std::uniform_int_distribution<int>(0, 2)(random)];
        const char* pen = pens[std::uniform_int_distribution<int>(0, 1)(random)];
        const int x1 = std::uniform_int_distribution<int>(-10, 60)(random);
        const int y1 = std::uniform_int_distribution<int>(-40, 40)(random);
        const int radius = std::uniform_int_distribution<int>(1, 40)(random);
        SCOPED_TRACE(::testing::Message()
                     << (line ? "line to " : "circle of radius ") << (line ? x1 : radius) << ","
                     << y1 << " " << algo << " " << pen << " " << width);
        const auto setUp = [&](LineWindow& w) {
            if (!line) w.Click("optCircle");
            w.params.Radius = static_cast<std::int16_t>(radius);
        };
        LineWindow normal(algo, width, pen, x1, y1);
        setUp(normal);
        normal.Click(line ? "cmdDrawLine" : "cmdDrawCircle");

        LineWindow t(algo, width, pen, x1, y1);
        setUp(t);
        t.Key(Qt::Key_F10);
        const int steps = t.Table()->model()->rowCount();
        ASSERT_GT(steps, 0);
        // Next then Previous leaves the picture as it was, at the start, in the middle and at the
        // end.
        for (const int k : {0, steps / 2, steps - 1}) {
            t.Table()->selectRow(k);
            ASSERT_EQ(t.Row(), k);
            const QImage at = t.Picture();
            t.Key(Qt::Key_Right);  // stays at the last step
            t.Key(Qt::Key_Left);
            const bool last = k == steps - 1;
            EXPECT_EQ(t.Row(), last ? std::max(0, k - 1) : k);
            if (!last) {
                EXPECT_EQ(t.Picture(), at) << "step " << k;
            }
        }
        t.Key(Qt::Key_End);
        EXPECT_EQ(t.Picture(), normal.Picture());
        t.Key(Qt::Key_Escape);
        EXPECT_EQ(t.Picture(), normal.Picture());
        EXPECT_EQ(t.params.Thickness, normal.params.Thickness);
    }
}

TEST(StepThrough, TabReachesThePanelAndItsAccessKeysLeaveTheMenusAlone) {
    LineWindow t;
    t.Key(Qt::Key_F10);
    std::set<QString> reached;
    for (int i = 0; i < 30; ++i) {
        t.Key(Qt::Key_Tab);
        if (QApplication::focusWidget()) reached.insert(QApplication::focusWidget()->objectName());
    }
    for (const char* name : {"cmdFirstStep", "cmdPreviousStep", "cmdPlay", "cmdNextStep",
                             "cmdLastStep", "sliderSpeed", "tblSteps", "picArea", "cmdDrawLine"})
        EXPECT_TRUE(reached.count(name)) << name;
    // The access keys of the menu bar and of the window's buttons.
    QString taken;
    for (QAction* a : t.window->menuBar()->actions())
        taken += a->text()[a->text().indexOf('&') + 1].toLower();
    for (const char* name : {"cmdDrawLine", "cmdDrawCircle", "cmdRefresh"}) {
        const QString text = t.Find<QPushButton>(name)->text();
        taken += text[text.indexOf('&') + 1].toLower();
    }
    for (QPushButton* b : t.Find("stepsPanel")->findChildren<QPushButton*>()) {
        const QString text = b->text();
        ASSERT_GE(text.indexOf('&'), 0) << text.toStdString();
        EXPECT_FALSE(taken.contains(text[text.indexOf('&') + 1].toLower())) << text.toStdString();
        taken += text[text.indexOf('&') + 1].toLower();
    }
}

TEST(StepThrough, TheCurrentStepsPixelsAreOutlinedOnTheMagnifiedCanvas) {
    LineWindow t;
    t.Key(Qt::Key_F10);
    auto* view = t.Find<CanvasView>("picArea");
    for (int i = 0; i < 7; ++i) t.Key(Qt::Key_Plus, Qt::ControlModifier);
    ASSERT_EQ(view->Factor(), 16);
    // The panel and the status bar took room from the view, which kept the origin at its centre.
    const QPoint origin = t.AxesCross() * 16 - QPoint(view->horizontalScrollBar()->value(),
                                                      view->verticalScrollBar()->value());
    EXPECT_NEAR(origin.x() + 8, view->viewport()->width() / 2, 8);
    EXPECT_NEAR(origin.y() + 8, view->viewport()->height() / 2, 8);
    const auto amberIn = [&](const QImage& shot, QPoint cartesian) {
        const QPoint pixel = t.AxesCross() + QPoint(cartesian.x(), -cartesian.y());
        const QPoint block = pixel * 16 - QPoint(view->horizontalScrollBar()->value(),
                                                 view->verticalScrollBar()->value());
        int n = 0;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                const QRgb c = shot.pixel(block + QPoint(x, y));
                if (qRed(c) > 240 && qGreen(c) > 170 && qGreen(c) < 210 && qBlue(c) < 30) ++n;
            }
        return n;
    };
    // The thin line's pixels: (0, 0), (1, 0), (2, 1), (3, 1), (4, 2), ...
    const int rows[] = {0, 0, 1, 1, 2};
    for (const int k : {1, 2, 3, 4}) {
        t.Find<QTableView>("tblSteps")->selectRow(k);
        const QImage shot = view->viewport()->grab().toImage();
        ASSERT_EQ(t.At(k, rows[k]), kRed);
        EXPECT_GT(amberIn(shot, {k, rows[k]}), 40) << "step " << k;
        EXPECT_EQ(amberIn(shot, {k - 1, rows[k - 1]}), 0) << "step " << k - 1 << " at step " << k;
    }
}

}  // namespace
}  // namespace rastrel::ui::testing
