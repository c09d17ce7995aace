// The modes a user combines: presenting while stepping and guessing, the
// examples and the file commands while stepping or presenting, Ctrl+C with
// the step table focused, F11 over a modal dialog, Clear while a question is
// open.

#include <QClipboard>
#include <QDir>
#include <QLabel>
#include <QTableView>
#include <QTemporaryDir>

#include "frmDrawTestSupport.h"
#include "view/CanvasView.h"
#include "compare/CompareWindow.h"
#include "stepping/GuessMode.h"
#include "stepping/StepThrough.h"
#include "Soon.h"

namespace rastrel::ui::testing {
namespace {

QImage Rgb32(const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); }

// A window presenting (or not), in line mode for Bresenham from (0, 0) to (4, 2).
struct ModesWindow : TestWindow {
    explicit ModesWindow(bool present, bool realDialogs = false) : TestWindow(realDialogs) {
        LineMode();
        params.LineAlgo = choice::kBresenham;
        params.X1 = VariantValue::Int16(4);
        params.Y1 = 2;
        view = Find<CanvasView>("picArea");
        stepping = window->findChild<StepThrough*>();
        guess = window->findChild<GuessMode*>();
        if (present) {
            Key(Qt::Key_F11);
            EXPECT_TRUE(window->Presenting());
        }
    }
    QString Said() const { return Find<QLabel>("lblGuess")->text(); }
    QString StepOf() const { return Find<QLabel>("lblStepOf")->text(); }
    CanvasView* view = nullptr;
    StepThrough* stepping = nullptr;
    GuessMode* guess = nullptr;
};

TEST(ModesTogether, PresentingTheGuessKeysWorkAndEscapeLeavesStepsThenPresentation) {
    ModesWindow t(true);
    ASSERT_TRUE(t.exposed);
    t.Key(Qt::Key_F10);
    ASSERT_TRUE(t.stepping->Active());
    t.Key(Qt::Key_G);
    ASSERT_TRUE(t.guess->On());
    t.Key(Qt::Key_Right);
    ASSERT_EQ(t.guess->Asked(), std::optional<std::size_t>(1));
    t.Key(Qt::Key_Down);  // (1, 0): wrong, p = 0 goes NE
    t.Key(Qt::Key_Up);    // (1, 1): right
    t.Key(Qt::Key_Return);
    EXPECT_EQ(t.StepOf(), "step 1 of 5");
    EXPECT_EQ(t.guess->Score().Text(), "1 of 1 right");
    t.Key(Qt::Key_Right);
    ASSERT_EQ(t.guess->Asked(), std::optional<std::size_t>(2));
    // The first Escape ends the steps with their question, the second the presentation.
    t.Key(Qt::Key_Escape);
    EXPECT_FALSE(t.stepping->Active());
    EXPECT_FALSE(t.guess->Asked());
    EXPECT_TRUE(t.window->Presenting());
    t.Key(Qt::Key_Escape);
    EXPECT_FALSE(t.window->Presenting());
}

// Ctrl+C copies what has the focus: the step table its selected step, as a
// row of tab-separated cells, the step's text its selected words, and the
// canvas the view.
TEST(ModesTogether, CtrlCCopiesTheSelectionOfWhatHasTheFocus) {
    ModesWindow t(false);
    ASSERT_TRUE(t.exposed);
    t.view->ZoomKeepingCentre(16);
    t.Key(Qt::Key_F10);
    t.Key(Qt::Key_Right);
    t.Key(Qt::Key_Right);  // step 2: p = -4 < 0, E to (2, 1)
    QClipboard* clipboard = QGuiApplication::clipboard();
    const auto copyFrom = [&](QWidget* w) {
        clipboard->clear();
        w->setFocus();
        EXPECT_EQ(QApplication::focusWidget(), w);
        t.Key(Qt::Key_C, Qt::ControlModifier);
    };

    copyFrom(t.Find("tblSteps"));
    EXPECT_TRUE(clipboard->image().isNull());
    EXPECT_EQ(clipboard->text(), "2\t-4\tp < 0\t0\t(2, 1)\t(2, 1)");

    auto* text = t.Find<QLabel>("lblStepText");
    text->setSelection(0, 4);
    copyFrom(text);
    EXPECT_TRUE(clipboard->image().isNull());
    EXPECT_EQ(clipboard->text(), text->text().left(4));

    const QImage shown = ViewAsShown(*t.view);
    copyFrom(t.view);
    EXPECT_EQ(Rgb32(clipboard->image()), shown);
}

TEST(ModesTogether, F11OverAModalDialogLeavesThePresentationAsItIs) {
    for (const bool present : {false, true}) {
        ModesWindow t(present, true);
        ASSERT_TRUE(t.exposed);
        t.params.Y1 = -10;  // the slope warning
        bool presentingInside = !present;
        ModalCloser closer([&](QWidget* box) {
            QTest::keyClick(box->windowHandle(), Qt::Key_F11);
            presentingInside = t.window->Presenting();
            box->close();
        });
        t.window->DrawLine();
        EXPECT_EQ(presentingInside, present);
        EXPECT_EQ(t.window->Presenting(), present);
    }
}

TEST(ModesTogether, ClearWhileAQuestionIsOpenEndsItAndTheNextStepsAskAfresh) {
    ModesWindow t(false);
    ASSERT_TRUE(t.exposed);
    t.Key(Qt::Key_F10);
    t.Key(Qt::Key_G);
    t.Key(Qt::Key_Right);
    ASSERT_TRUE(t.guess->Asked());
    t.Trigger("mnuClear");
    EXPECT_FALSE(t.stepping->Active());
    EXPECT_FALSE(t.guess->Asked());
    EXPECT_TRUE(t.OnlyAxes(kGrey));
    EXPECT_EQ(t.Said(), "");
    t.Key(Qt::Key_F10);
    t.Key(Qt::Key_Right);
    EXPECT_EQ(t.guess->Asked(), std::optional<std::size_t>(1));
    EXPECT_EQ(t.guess->Score().Text(), "0 of 0 right");
}

TEST(ModesTogether, AnExampleWhileSteppingOrPresentingIsDrawnAndFitted) {
    for (const bool present : {false, true}) {
        ModesWindow t(present);
        ASSERT_TRUE(t.exposed);
        t.Key(Qt::Key_F10);
        t.Key(Qt::Key_G);
        t.Key(Qt::Key_Right);
        const QSize picture(t.Canvas().Width(), t.Canvas().Height());
        QAction* example = t.window->findChildren<QAction*>("mnuExample").front();
        example->trigger();
        EXPECT_FALSE(t.stepping->Active());
        EXPECT_FALSE(t.guess->Asked());
        EXPECT_EQ(t.window->Presenting(), present);
        EXPECT_EQ(QSize(t.Canvas().Width(), t.Canvas().Height()), picture);
        EXPECT_GT(t.view->Factor(), 1);
    }
}

TEST(ModesTogether, TheViewSavedWhilePresentingIsTheViewAsShown) {
    const QTemporaryDir dir;
    ModesWindow t(true);
    ASSERT_TRUE(t.exposed);
    t.window->DrawLine();
    t.Key(Qt::Key_F10);
    t.Key(Qt::Key_Right);
    const QImage shown = ViewAsShown(*t.view);
    const QString path = QDir(dir.path()).filePath("view.png");
    t.fake->files.push_back(ChosenFile{path, 1});
    t.Key(Qt::Key_S, Qt::ControlModifier);
    QImage saved;
    ASSERT_TRUE(saved.load(path, "PNG"));
    EXPECT_EQ(Rgb32(saved), shown);
    EXPECT_TRUE(t.window->Presenting());
}

// Presenting, the file dialogs and the colour chooser are as large as the
// message boxes: the window's font, twice the usual.
TEST(ModesTogether, PresentingTheFileDialogAndTheColourChooserTakeTheLargerFont) {
    ModesWindow t(true, true);
    ASSERT_TRUE(t.exposed);
    const double font = QApplication::font().pointSizeF();
    std::vector<std::pair<QString, double>> seen;
    ModalCloser closer([&](QWidget* dialog) {
        seen.emplace_back(dialog->objectName(), dialog->font().pointSizeF());
        dialog->close();
    });
    t.Key(Qt::Key_S, Qt::ControlModifier);
    t.window->PickDrawColour();
    EXPECT_EQ(seen, (std::vector<std::pair<QString, double>>{{"cdFile", 2 * font},
                                                             {"cdInput", 2 * font}}));
}

// Presenting, Escape in the comparison window closes it and leaves the
// presentation alone; the next Escape, in the main window, ends it.
TEST(ModesTogether, PresentingEscapeInTheComparisonClosesOnlyIt) {
    ModesWindow t(true);
    ASSERT_TRUE(t.exposed);
    t.Key(Qt::Key_M, Qt::ControlModifier);
    QPointer<CompareWindow> c = t.window->Comparison();
    ASSERT_NE(c, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(c));
    QTest::keyClick(c->windowHandle(), Qt::Key_Escape);
    EXPECT_TRUE_SOON(c.isNull(), 5000);
    EXPECT_TRUE(t.window->Presenting());
    // The window manager gives the main window the focus back; offscreen, the test does.
    t.window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(t.window.get()));
    t.Key(Qt::Key_Escape);
    EXPECT_FALSE(t.window->Presenting());
}

}  // namespace
}  // namespace rastrel::ui::testing
