// Work run off the GUI thread: short work hands over at once, long work goes
// on behind a progress dialog while events are processed, a cancel drops its
// result, and the work's calls to the GUI thread run there.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QPointer>
#include <QProgressDialog>
#include <QSemaphore>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <optional>

#include "Soon.h"
#include "background/LongAction.h"

namespace rastrel::ui {
namespace {

// Holds the work back; it outlives every work that waits on it.
QSemaphore gate;

// A window with an action, the work held back until Release; the dialog shows at once.
struct Rig {
    Rig() {
        LongAction::Timings() = {0, 0};
        LongAction::BeforeWork() = [] { gate.acquire(); };
        window.resize(300, 200);
        window.show();
    }
    ~Rig() {
        Release();
        LongAction::Timings() = {};
        LongAction::BeforeWork() = nullptr;
    }
    // Lets every work started so far go on.
    void Release() {
        gate.release(started - released);
        released = started;
    }
    void Start(int value) {
        ++started;
        action.Start<int>([value](LongAction::Worker&) { return value * 2; },
                          [this](int r) {
                              result = r;
                              ++delivered;
                          });
    }

    QWidget window;
    LongAction action{window, "Working..."};
    std::optional<int> result;
    int delivered = 0;
    int started = 0, released = 0;
};

TEST(LongAction, WorkThatEndsWithinTheWaitHandsOverBeforeStartReturns) {
    QWidget window;
    LongAction action(window, "Working...");
    std::optional<int> result;
    action.Start<int>([](LongAction::Worker&) { return 21 * 2; }, [&](int r) { result = r; });
    EXPECT_EQ(result, 42);
    EXPECT_FALSE(action.Running());
    EXPECT_EQ(action.Progress(), nullptr);
}

TEST(LongAction, LongWorkShowsItsProgressWhileEventsGoOnAndHandsOverOnce) {
    Rig rig;
    rig.Start(5);
    ASSERT_TRUE(rig.action.Running());
    EXPECT_FALSE(rig.result.has_value());
    // The event loop runs: a timer fires, the dialog shows.
    bool fired = false;
    QTimer::singleShot(0, [&] { fired = true; });
    EXPECT_TRUE_SOON(fired, 2000);
    QProgressDialog* progress = rig.action.Progress();
    ASSERT_NE(progress, nullptr);
    EXPECT_TRUE_SOON(progress->isVisible(), 2000);
    EXPECT_EQ(progress->labelText(), "Working...");
    EXPECT_TRUE(progress->isModal());
    EXPECT_FALSE(rig.result.has_value());

    rig.Release();
    EXPECT_EQ_SOON(rig.delivered, 1, 5000);
    EXPECT_EQ(rig.result, 10);
    EXPECT_FALSE(rig.action.Running());
    EXPECT_EQ(rig.action.Progress(), nullptr);
    QTest::qWait(20);
    EXPECT_EQ(rig.delivered, 1);
}

TEST(LongAction, CancelByButtonOrEscapeDropsTheResultAndANewStartDropsTheOldOne) {
    for (const bool escape : {false, true}) {
        Rig rig;
        int cancels = 0;
        QObject::connect(&rig.action, &LongAction::cancelled, [&] { ++cancels; });
        rig.Start(5);
        const QPointer<QProgressDialog> progress = rig.action.Progress();
        ASSERT_NE(progress, nullptr);
        EXPECT_TRUE_SOON(progress->isVisible(), 2000);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(progress));
        if (escape)
            QTest::keyClick(progress, Qt::Key_Escape);
        else
            progress->findChild<QAbstractButton*>()->click();
        EXPECT_EQ(cancels, 1) << escape;
        EXPECT_FALSE(rig.action.Running());
        rig.Release();
        QTest::qWait(50);
        EXPECT_EQ(rig.delivered, 0) << escape;
        EXPECT_FALSE_SOON(progress && progress->isVisible(), 1000);
    }
    // A second start replaces the first: only its result arrives.
    Rig rig;
    rig.Start(1);
    rig.Start(2);
    rig.Release();
    EXPECT_EQ_SOON(rig.delivered, 1, 5000);
    QTest::qWait(50);
    EXPECT_EQ(rig.delivered, 1);
    EXPECT_EQ(rig.result, 4);
}

TEST(LongAction, TheWorksCallsToTheGuiThreadRunThereBeforeItGoesOn) {
    for (const int wait : {1000, 0}) {  // asked while Start waits, and from the event loop
        QWidget window;
        LongAction::Timings() = {wait, 0};
        LongAction action(window, "Working...");
        QThread* ran = nullptr;
        std::optional<int> result;
        action.Start<int>(
            [&](LongAction::Worker& w) {
                int seen = 0;
                w.OnGuiThread([&] {
                    ran = QThread::currentThread();
                    seen = 7;
                });
                return seen;
            },
            [&](int r) { result = r; });
        if (wait > 0) {
            EXPECT_TRUE(result.has_value());  // before Start returned
        }
        EXPECT_TRUE_SOON(result.has_value(), 5000);
        EXPECT_EQ(result, 7);
        EXPECT_EQ(ran, window.thread());
    }
    LongAction::Timings() = {};
}

}  // namespace
}  // namespace rastrel::ui
