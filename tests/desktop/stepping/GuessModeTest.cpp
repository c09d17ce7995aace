// Guessing the next pixel in the step mode, driven through the window: the
// question before each step that chooses, the candidates on the canvas, the
// answer by a click or by Up/Down and Enter, the verdict (its text, its tick
// or cross on the canvas) and the score; steps that choose nothing, jumps,
// play, and turning the exercise off.

#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>

#include "frmDrawTestSupport.h"
#include "view/CanvasView.h"
#include "Soon.h"

namespace rastrel::ui::testing {
namespace {

// A window set for a line (x0, 0)-(x1, y1) or a circle of the radius about
// the origin, drawn in red, magnified 16 times, stepping with Guess on.
struct GuessWindow : TestWindow {
    GuessWindow(bool line, const char* algo, int x1, int y1OrRadius) {
        fake->answers.push_back(QColor(200, 0, 0));
        Click("picFG");
        if (line) {
            LineMode();
            params.LineAlgo = algo;
            params.X1 = VariantValue::Int16(static_cast<std::int16_t>(x1));
            params.Y1 = static_cast<std::int16_t>(y1OrRadius);
        } else {
            params.Radius = static_cast<std::int16_t>(y1OrRadius);
        }
        view = Find<CanvasView>("picArea");
        while (view->Factor() < 16) Trigger("mnuZoomIn");
        Key(Qt::Key_F10);
        Key(Qt::Key_G);
    }
    QString StepOf() const { return Find<QLabel>("lblStepOf")->text(); }
    QString Said() const { return Find<QLabel>("lblGuess")->text(); }
    QString Score() const { return Find<QLabel>("lblScore")->text(); }
    QPoint Block(int x, int y) const {
        return (AxesCross() + QPoint(x, -y)) * 16 -
               QPoint(view->horizontalScrollBar()->value(), view->verticalScrollBar()->value());
    }
    void ClickPixel(int x, int y) {
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                          Block(x, y) + QPoint(3, 3));
    }
    // How many device pixels of the pixel's square show the colour.
    int ColourIn(QPoint cartesian, QColor colour) const {
        const QImage shot = view->viewport()->grab().toImage();
        const QPoint block = Block(cartesian.x(), cartesian.y());
        int n = 0;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                const QColor c = shot.pixelColor(block + QPoint(x, y));
                if (std::abs(c.red() - colour.red()) < 8 &&
                    std::abs(c.green() - colour.green()) < 8 &&
                    std::abs(c.blue() - colour.blue()) < 8)
                    ++n;
            }
        return n;
    }
    CanvasView* view = nullptr;
};

const QColor kTick{0, 114, 178};
const QColor kCross{213, 94, 0};

// Bresenham from (0, 0) to (4, 2): p = 0 goes NE to (1, 1), p = -4 stays E at
// (2, 1), p = 0 goes NE to (3, 2), p = -4 stays at (4, 2).
TEST(GuessMode, EachChoosingStepIsAskedFirstThenMarkedAndScored) {
    GuessWindow t(true, choice::kBresenham, 4, 2);
    ASSERT_TRUE(t.Action("mnuGuess")->isChecked());
    EXPECT_TRUE(t.Find<QPushButton>("cmdGuess")->isChecked());
    EXPECT_EQ(t.Score(), "0 of 0 right");
    const QImage atStart = t.Picture();

    // Next holds step 1 back and asks for its pixel.
    t.Key(Qt::Key_Right);
    EXPECT_EQ(t.StepOf(), "step 0 of 5");
    EXPECT_EQ(t.Picture(), atStart);
    EXPECT_EQ(t.Said(),
              "Which pixel does step 1 plot, (1, 0) or (1, 1)? Click it on the canvas, or press Up "
              "or Down and Enter.");
    EXPECT_TRUE(t.view->accessibleDescription().endsWith(t.Said()));
    EXPECT_GT(t.ColourIn({1, 0}, kTick), 10);  // both candidates outlined
    EXPECT_GT(t.ColourIn({1, 1}, kTick), 10);
    // Next again, Enter with nothing picked, and a click beside the candidates change nothing.
    t.Key(Qt::Key_Right);
    t.Key(Qt::Key_Return);
    t.ClickPixel(1, 2);
    t.ClickPixel(0, 0);  // plotted by step 0: not a jump while asked
    EXPECT_EQ(t.StepOf(), "step 0 of 5");
    EXPECT_EQ(t.Score(), "0 of 0 right");

    // A click on the right candidate.
    t.ClickPixel(1, 1);
    EXPECT_EQ(t.StepOf(), "step 1 of 5");
    EXPECT_EQ(t.At(1, 1), (Rgb{200, 0, 0}));
    EXPECT_EQ(t.Said(), "Your guess (1, 1) was right: p = 0 >= 0, chose NE, plotted (1, 1).");
    EXPECT_EQ(t.Score(), "1 of 1 right");
    EXPECT_GT(t.ColourIn({1, 1}, kTick), 10);
    EXPECT_EQ(t.ColourIn({1, 1}, kCross), 0);

    // Up picks the upper candidate, which is wrong; the cross sits on it.
    t.Key(Qt::Key_Right);
    EXPECT_EQ(t.StepOf(), "step 1 of 5");
    t.Key(Qt::Key_Down);
    t.Key(Qt::Key_Up);
    t.Key(Qt::Key_Return);
    EXPECT_EQ(t.StepOf(), "step 2 of 5");
    EXPECT_EQ(t.Said(), "Your guess (2, 2) was wrong: p = -4 < 0, chose E, plotted (2, 1).");
    EXPECT_EQ(t.Score(), "1 of 2 right");
    EXPECT_GT(t.ColourIn({2, 2}, kCross), 10);
    EXPECT_EQ(t.ColourIn({2, 1}, kCross), 0);

    // Up again, right this time; then Down, wrong.
    t.Key(Qt::Key_Right);
    t.Key(Qt::Key_Up);
    t.Key(Qt::Key_Enter);
    EXPECT_EQ(t.Score(), "2 of 3 right");
    t.Key(Qt::Key_Right);
    t.Key(Qt::Key_Up);
    t.Key(Qt::Key_Return);
    EXPECT_EQ(t.StepOf(), "step 4 of 5");
    EXPECT_EQ(t.Score(), "2 of 4 right");
    EXPECT_TRUE(t.Said().startsWith("Your guess (4, 3) was wrong: p = -4 < 0"))
        << t.Said().toStdString();

    // The last step: nothing left to ask; Escape ends with the normal drawing.
    t.Key(Qt::Key_Right);
    EXPECT_EQ(t.StepOf(), "step 4 of 5");
    t.Key(Qt::Key_Escape);
    EXPECT_EQ(t.At(4, 2), (Rgb{200, 0, 0}));
    EXPECT_EQ(t.At(2, 2), kGrey);
}

// For each algorithm a step worked out by hand: after a jump to the step
// before it (a jump asks nothing), Next asks; the candidates are listed lower
// row first for a line, east then south-east for the circle.
TEST(GuessMode, TheCandidatesAndVerdictOfEachAlgorithm) {
    struct Case {
        const char* name;
        bool line;
        const char* algo;
        int x1, y1OrRadius;
        int step;
        const char* candidates;
        Qt::Key answer;
        const char* verdict;
    };
    const Case cases[] = {
        {"DDA: 0.5 rounds down to even", true, choice::kDDA, 4, 2, 1, "(1, 0) or (1, 1)",
         Qt::Key_Down, "right: exact y = 0.5 rounds to 0, plotted (1, 0)"},
        {"DDA: 1.5 rounds up to even", true, choice::kDDA, 4, 2, 3, "(3, 1) or (3, 2)",
         Qt::Key_Down, "wrong: exact y = 1.5 rounds to 2, plotted (3, 2)"},
        {"Simple: 11 * 15 / 22 = 7.5 less a rounding, to 7", true, choice::kSimple, 22, 15, 11,
         "(11, 7) or (11, 8)", Qt::Key_Up,
         "wrong: exact y = 7.499999999999999 rounds to 7, plotted (11, 7)"},
        {"Bresenham: p = 0 goes NE", true, choice::kBresenham, 4, 2, 3, "(3, 1) or (3, 2)",
         Qt::Key_Up, "right: p = 0 >= 0, chose NE, plotted (3, 2)"},
        {"circle: p = -3.75 goes E", false, "", 0, 5, 1, "(1, 5) or (1, 4)", Qt::Key_Up,
         "right: p = -3.75 < 0, chose E, plotted (1, 5)"},
        {"circle: p = 4.25 goes SE", false, "", 0, 5, 3, "(3, 5) or (3, 4)", Qt::Key_Up,
         "wrong: p = 4.25 >= 0, chose SE, plotted (3, 4)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GuessWindow t(c.line, c.algo, c.x1, c.y1OrRadius);
        t.Find<QTableView>("tblSteps")->selectRow(c.step - 1);
        ASSERT_TRUE(t.StepOf().startsWith(QStringLiteral("step %1 ").arg(c.step - 1)));
        EXPECT_EQ(t.Said(), "Step on to guess the next pixel.");
        t.Find("picArea")->setFocus();
        t.Key(Qt::Key_Right);
        EXPECT_TRUE(t.Said().startsWith(
            QStringLiteral("Which pixel does step %1 plot, %2?").arg(c.step).arg(c.candidates)))
            << t.Said().toStdString();
        t.Key(c.answer);
        t.Key(Qt::Key_Return);
        EXPECT_TRUE(t.StepOf().startsWith(QStringLiteral("step %1 ").arg(c.step)));
        EXPECT_TRUE(t.Said().endsWith(QString::fromLatin1(c.verdict) + '.'))
            << t.Said().toStdString();
        EXPECT_EQ(t.Score(), QString::fromLatin1(c.verdict).startsWith("right") ? "1 of 1 right"
                                                                                : "0 of 1 right");
    }
}

TEST(GuessMode, StepsThatChooseNothingPlayAndTurningItOffGoOnWithoutAsking) {
    // p leaves the 16-bit range in step 81: the failing step is shown without a question.
    GuessWindow failing(true, choice::kBresenham, 100, 300);
    failing.Find<QTableView>("tblSteps")->selectRow(80);
    failing.Find("picArea")->setFocus();
    failing.Key(Qt::Key_Right);
    EXPECT_EQ(failing.StepOf(), "step 81 of 82");
    EXPECT_EQ(failing.Score(), "0 of 0 right");

    GuessWindow t(true, choice::kBresenham, 12, 5);
    // Play stops at the first question.
    t.Key(Qt::Key_Space);
    EXPECT_TRUE_SOON(t.Said().startsWith("Which pixel does step 1 plot"), 3000);
    EXPECT_EQ(t.Find<QPushButton>("cmdPlay")->text(), "Pl&ay");
    EXPECT_EQ(t.StepOf(), "step 0 of 13");
    // Previous, a row and End go where they go, without asking and closing the question.
    t.Key(Qt::Key_End);
    EXPECT_EQ(t.StepOf(), "step 12 of 13");
    EXPECT_FALSE(t.Said().startsWith("Which"));
    t.Key(Qt::Key_Home);
    t.Key(Qt::Key_Right);
    ASSERT_TRUE(t.Said().startsWith("Which pixel does step 1 plot"));
    // G turns it off: the question goes, and Next moves on at once.
    t.Key(Qt::Key_G);
    EXPECT_FALSE(t.Find<QPushButton>("cmdGuess")->isChecked());
    EXPECT_FALSE(t.Find("lblGuess")->isVisible());
    EXPECT_EQ(t.view->accessibleDescription(), t.Find<QLabel>("lblStepText")->text());
    t.Key(Qt::Key_Right);
    EXPECT_EQ(t.StepOf(), "step 1 of 13");
    // The panel's button turns it on again; a new Step Through starts a new score.
    t.Click("cmdGuess");
    EXPECT_TRUE(t.Action("mnuGuess")->isChecked());
    t.Find("picArea")->setFocus();
    t.Key(Qt::Key_Right);
    t.Key(Qt::Key_Up);
    t.Key(Qt::Key_Return);
    EXPECT_EQ(t.Score(), "1 of 1 right");  // p = 8 goes NE to (2, 1)
    t.Key(Qt::Key_F10);
    EXPECT_EQ(t.Score(), "0 of 0 right");
    EXPECT_EQ(t.StepOf(), "step 0 of 13");
}

TEST(GuessMode, CandidatesOutOfSightAreBroughtIntoTheView) {
    GuessWindow t(false, "", 0, 50);  // at 16 times the view shows y up to about 20
    const QRect sight = t.view->viewport()->rect();
    EXPECT_FALSE(sight.contains(t.Block(1, 50)));
    t.Key(Qt::Key_Right);
    EXPECT_TRUE(t.Said().startsWith("Which pixel does step 1 plot, (1, 50) or (1, 49)?"));
    for (const QPoint p : {QPoint(1, 50), QPoint(1, 49)}) {
        EXPECT_TRUE(sight.contains(QRect(t.Block(p.x(), p.y()), QSize(16, 16))));
        EXPECT_GT(t.ColourIn(p, kTick), 10);
    }
    t.ClickPixel(1, 50);
    EXPECT_EQ(t.Score(), "1 of 1 right");
}

TEST(GuessMode, TheDrawMenuHoldsItUnderItsOwnAccessKey) {
    TestWindow t;
    auto* draw = t.Find<QMenu>("mnuDraw");
    QString keys;
    for (QAction* a : draw->actions()) {
        if (a->isSeparator()) continue;
        const qsizetype amp = a->text().indexOf(QLatin1Char('&'));
        ASSERT_GE(amp, 0) << a->text().toStdString();
        const QChar key = a->text()[amp + 1].toLower();
        EXPECT_FALSE(keys.contains(key)) << a->text().toStdString();
        keys += key;
    }
    QAction* guess = t.Action("mnuGuess");
    ASSERT_NE(guess, nullptr);
    EXPECT_TRUE(draw->actions().contains(guess));
    EXPECT_TRUE(guess->isCheckable());
    EXPECT_FALSE(guess->isChecked());  // off as the program starts
    EXPECT_EQ(guess->shortcut(), QKeySequence(Qt::Key_G));
}

}  // namespace
}  // namespace rastrel::ui::testing
