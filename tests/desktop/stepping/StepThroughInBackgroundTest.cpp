// Step Through whose recording takes long: it runs on a thread of its own
// while the window answers, shows step 0 exactly as a short one would once it
// is in, and a cancel (or another command meanwhile) leaves the canvas, the
// parameters and the description as they were. Every recording here is made
// to take long: the work is held back until the test lets it go, and the
// progress dialog shows at once.

#include <QAccessible>
#include <QAbstractButton>
#include <QLabel>
#include <QProgressDialog>
#include <QTimer>

#include "HeldBack.h"
#include "Soon.h"
#include "background/LongAction.h"
#include "frmDrawTestSupport.h"
#include "stepping/StepThrough.h"
#include "view/CanvasView.h"

namespace rastrel::ui::testing {
namespace {

// A window in line mode with a line steeper than 1 (so the slope warning is
// due) and an even width of the square pen (which the drawing raises).
struct SteepLine : TestWindow {
    SteepLine() {
        LineMode();
        LineEnds(-3, -2, 9, 20);
        params.LineAlgo = choice::kDDA;
        params.PenPrimitive = choice::kRectangularPen;
        params.Thickness = 4;
    }
    StepThrough* Stepping() const { return window->findChild<StepThrough*>(); }
    QString Description() const {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(Find("picArea"));
        return a ? a->text(QAccessible::Description) : QString();
    }
    QProgressDialog* Progress() const { return Stepping()->Recorder().Progress(); }
};

TEST(StepThroughInBackground, TheWindowAnswersMeanwhileAndStepZeroIsThenWhatAShortRecordingShows) {
    SteepLine shortOne;  // recorded within the wait, as ever
    shortOne.Key(Qt::Key_F10);
    ASSERT_TRUE(shortOne.Stepping()->Active());
    const QImage stepZero = shortOne.Picture();
    const QString stepText = shortOne.Find<QLabel>("lblStepText")->text();

    const HeldBack held;
    SteepLine t;
    ASSERT_TRUE(t.exposed);
    const QImage before = t.Picture();
    t.Key(Qt::Key_F10);
    EXPECT_TRUE(t.Stepping()->Pending());
    EXPECT_FALSE(t.Stepping()->Active());
    // Events go on: a timer fires, the canvas paints, the progress dialog shows.
    bool fired = false;
    QTimer::singleShot(0, [&] { fired = true; });
    EXPECT_TRUE_SOON(fired, 2000);
    t.Find<CanvasView>("picArea")->viewport()->repaint();
    ASSERT_NE(t.Progress(), nullptr);
    EXPECT_TRUE_SOON(t.Progress()->isVisible(), 2000);
    EXPECT_EQ(t.Picture(), before);
    EXPECT_EQ(t.fake->warnings, 0);

    held.Release();
    EXPECT_TRUE_SOON(t.Stepping()->Active(), 5000);
    EXPECT_EQ(t.fake->warnings, 1);  // asked on the GUI thread, once, as ever
    EXPECT_EQ(t.Progress(), nullptr);
    EXPECT_EQ(t.Picture(), stepZero);
    EXPECT_EQ(t.Find<QLabel>("lblStepText")->text(), stepText);
    EXPECT_EQ(t.params.Thickness, shortOne.params.Thickness);
    EXPECT_EQ(t.params.Thickness, 5);
    EXPECT_EQ(t.Stepping()->Current(), 0u);
    // Leaving shows the drawing whole, as the short one does.
    t.Key(Qt::Key_Escape);
    shortOne.Key(Qt::Key_Escape);
    EXPECT_EQ(t.Picture(), shortOne.Picture());
}

TEST(StepThroughInBackground, ACancelOrAnotherCommandMeanwhileLeavesEverythingAsItWas) {
    enum class Way { CancelButton, DrawLine, ClearCanvas };
    for (const Way way : {Way::CancelButton, Way::DrawLine, Way::ClearCanvas}) {
        SCOPED_TRACE(static_cast<int>(way));
        const HeldBack held;
        SteepLine t;
        ASSERT_TRUE(t.exposed);
        t.Click("cmdDrawLine");  // a drawing the canvas describes
        const QString described = t.Description();
        ASSERT_FALSE(described.isEmpty());
        t.LineEnds(0, 0, 30, 7);  // then other values
        t.params.Thickness = 6;
        const QImage before = t.Picture();

        t.Key(Qt::Key_F10);
        ASSERT_TRUE(t.Stepping()->Pending());
        QImage want = before;
        switch (way) {
            case Way::CancelButton: {
                QProgressDialog* progress = t.Progress();
                ASSERT_NE(progress, nullptr);
                EXPECT_TRUE_SOON(progress->isVisible(), 2000);
                progress->findChild<QAbstractButton*>()->click();
                break;
            }
            case Way::DrawLine:
                t.window->DrawLine();
                want = t.Picture();
                ASSERT_NE(want, before);
                break;
            case Way::ClearCanvas:
                t.window->ClearCanvas();
                want = t.Picture();
                break;
        }
        EXPECT_FALSE(t.Stepping()->Pending());
        held.Release();
        QTest::qWait(100);  // the dropped work ends and hands over nothing
        EXPECT_FALSE(t.Stepping()->Active());
        EXPECT_EQ(t.Picture(), want);
        EXPECT_FALSE(t.Find("dockSteps")->isVisible());
        EXPECT_EQ(t.fake->warnings, 1);  // the first drawing's; the new line needs none
        if (way == Way::CancelButton) {
            EXPECT_EQ(t.params.Thickness, 6);
            EXPECT_EQ(t.Description(), described);
        }
    }
}

}  // namespace
}  // namespace rastrel::ui::testing
