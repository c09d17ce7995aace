// Compare whose drawings take long: they run on a thread of their own while
// both windows answer, the figures that come in are those a short comparison
// shows, and a cancel gives back what was shown before (or closes a window
// that had nothing to show yet). Every comparison here is made to take long:
// the work is held back until the test lets it go, and the progress dialog
// shows at once.

#include <QAbstractButton>
#include <QComboBox>
#include <QProgressDialog>
#include <QTableWidget>
#include <QTimer>

#include "HeldBack.h"
#include "Soon.h"
#include "background/LongAction.h"
#include "compare/CompareWindow.h"
#include "frmDrawTestSupport.h"

namespace rastrel::ui::testing {
namespace {

// A main window in line mode, its line (-20, -3)-(25, 11).
struct LineWindow : TestWindow {
    LineWindow() {
        LineMode();
        LineEnds(-20, -3, 25, 11);
    }
    // Draw > Compare..., while the main window or the comparison window is active.
    CompareWindow* Compare() {
        Trigger("mnuCompare");
        return window->Comparison();
    }
};

// Every cell of the figures table, headers included, row by row.
QStringList Cells(const CompareWindow& c) {
    const auto* table = c.findChild<QTableWidget*>("tblCompare");
    QStringList cells;
    for (int col = 0; col < table->columnCount(); ++col)
        cells << table->horizontalHeaderItem(col)->text();
    for (int row = 0; row < table->rowCount(); ++row)
        for (int col = 0; col < table->columnCount(); ++col)
            cells << table->verticalHeaderItem(row)->text() + ": " + table->item(row, col)->text();
    return cells;
}

void ClickCancel(CompareWindow& c) {
    QProgressDialog* progress = c.Runner().Progress();
    ASSERT_NE(progress, nullptr);
    EXPECT_TRUE_SOON(progress->isVisible(), 2000);
    progress->findChild<QAbstractButton*>()->click();
}

TEST(CompareInBackground, TheWindowsAnswerMeanwhileAndTheFiguresAreThoseOfAShortComparison) {
    LineWindow shortOne;
    CompareWindow* quick = shortOne.Compare();
    ASSERT_NE(quick, nullptr);
    ASSERT_FALSE(quick->Pending());
    const QStringList want = Cells(*quick);
    ASSERT_EQ(quick->Result().drawings.size(), 3u);

    const HeldBack held;
    LineWindow t;
    QPointer<CompareWindow> c = t.Compare();
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(c->Pending());
    EXPECT_TRUE(c->Result().drawings.empty());
    bool fired = false;
    QTimer::singleShot(0, [&] { fired = true; });
    EXPECT_TRUE_SOON(fired, 2000);
    ASSERT_NE(c->Runner().Progress(), nullptr);
    EXPECT_TRUE_SOON(c->Runner().Progress()->isVisible(), 2000);
    t.Click("cmdDrawLine");  // the main window goes on as ever
    EXPECT_TRUE(c->Pending());

    held.Release();
    EXPECT_FALSE_SOON(c->Pending(), 5000);
    ASSERT_EQ(c->Result().drawings.size(), 3u);
    EXPECT_EQ(Cells(*c), want);
}

TEST(CompareInBackground, ACancelGivesBackTheChoiceAndFiguresShownOrClosesAnEmptyWindow) {
    LineWindow t;
    QPointer<CompareWindow> c = t.Compare();  // a short one: figures shown
    ASSERT_NE(c, nullptr);
    const QStringList before = Cells(*c);
    const inspect::CompareBy by = c->ShownChoice().by;
    ASSERT_EQ(by, inspect::CompareBy::Algorithms);
    {
        const HeldBack held;
        auto* compareBy = c->findChild<QComboBox*>("cboCompareBy");
        compareBy->setCurrentIndex(compareBy->findData(static_cast<int>(inspect::CompareBy::Pens)));
        ASSERT_TRUE(c->Pending());
        ClickCancel(*c);
        EXPECT_FALSE(c->Pending());
        EXPECT_EQ(c->Choice().by, by);
        EXPECT_EQ(compareBy->currentData().toInt(), static_cast<int>(by));
        held.Release();
        QTest::qWait(100);  // the dropped work ends and hands over nothing
        EXPECT_EQ(c->ShownChoice().by, by);
        EXPECT_EQ(Cells(*c), before);
        EXPECT_FALSE(c->Pending());  // giving the chooser back compared nothing again
    }
    {
        const HeldBack held;
        QPointer<CompareWindow> empty = t.Compare();  // replaces the first one
        ASSERT_NE(empty, nullptr);
        ASSERT_TRUE(empty->Pending());
        ClickCancel(*empty);
        EXPECT_TRUE_SOON(empty.isNull(), 2000);
        EXPECT_TRUE_SOON(c.isNull(), 2000);
        EXPECT_EQ(t.window->Comparison(), nullptr);
    }
}

}  // namespace
}  // namespace rastrel::ui::testing
