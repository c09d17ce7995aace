// The main window with its real modal dialogs: the slope warning and the
// failure message (QMessageBox) and the colour chooser (QColorDialog), found
// through QApplication::activeModalWidget() and answered from a timer.

#include <algorithm>

#include <QColorDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

#include "frmDrawTestSupport.h"
#include "widgets/ColourSwatch.h"

namespace rastrel::ui::testing {
namespace {

// What a message box showed, copied while it was open, since the expectations run after it has
// been closed.
struct BoxSeen {
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    int buttonCount = 0;
    // Starts as true, so a record that never sets it would fail the check for a line not yet
    // drawn.
    bool lineDrawnYet = true;
};

TEST(RealDialogs, TheSlopeWarningIsAPlainTwoLineBoxShownBeforeTheLine) {
    TestWindow t(true);
    t.LineMode();
    // (25 - 5) / (15 - 5) = 2, above the limit of 1 that the warning names.
    t.LineEnds(5, 5, 15, 25);  // slope 2
    t.params.LineAlgo = "Simple Algorithm";

    std::vector<BoxSeen> boxes;
    // Must exist before the click: the box runs an event loop of its own, and the click does not
    // return until something has closed the box.
    ModalCloser closer([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        // Any other modal window is closed at once so that the test cannot hang; the count of
        // boxes then tells that something else came. The comma with void() lets the call stand in
        // a return without a value.
        if (!box) return modal->close(), void();
        // The start pixel is read while the box is still open, which is what shows the warning to
        // come before the line.
        boxes.push_back({box->windowTitle(), box->text(), box->icon(), box->standardButtons(),
                         static_cast<int>(box->buttons().size()), t.At(5, 5) != kGrey});
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    });
    t.Click("cmdDrawLine");

    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "Rastrel");
    EXPECT_EQ(boxes[0].text, "Value of m < 0 or > 1\nMay Not Work Properly!!!");
    EXPECT_EQ(boxes[0].icon, QMessageBox::NoIcon);
    EXPECT_EQ(boxes[0].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    EXPECT_EQ(boxes[0].buttonCount, 1);
    EXPECT_FALSE(boxes[0].lineDrawnYet);
    // Each column from x = 5 to 15 has its pixel, and y rises by 2 between them: (5, 5), (6, 7) up
    // to (15, 25).
    for (int k = 0; k <= 10; ++k) EXPECT_EQ(t.At(5 + k, 5 + 2 * k), kBlack) << k;
}

TEST(RealDialogs, AFailureShowsOneMessageAndTheNextDrawingWorks) {
    TestWindow t(true);
    // The text is a valid number, 1000000000. With the radius of 50 added it gives 1000000050, the
    // value the message has to name, far beyond the 32767 that 16 bits can hold.
    t.params.Y0 = VariantValue::Text("1e9");
    std::vector<BoxSeen> boxes;
    ModalCloser closer([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (!box) return modal->close(), void();
        boxes.push_back({box->windowTitle(), box->text(), box->icon(), box->standardButtons(),
                         static_cast<int>(box->buttons().size()), false});
        box->close();
    });
    t.Click("cmdDrawCircle");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "Rastrel");
    EXPECT_TRUE(boxes[0].text.contains("1000000050")) << boxes[0].text.toStdString();
    EXPECT_TRUE(boxes[0].text.contains("16-bit range")) << boxes[0].text.toStdString();
    EXPECT_EQ(boxes[0].buttonCount, 1);
    EXPECT_TRUE(t.OnlyAxes(kGrey));

    // Text again, but in range, so the same kind of value now goes through and the failure has
    // left nothing behind that stops a drawing.
    t.params.Y0 = VariantValue::Text("0");
    t.Click("cmdDrawCircle");
    EXPECT_EQ(boxes.size(), 1u);
    EXPECT_EQ(t.At(1, 50), kBlack);
    EXPECT_EQ(t.At(-50, -1), kBlack);
}

// Alt+L and Ctrl+S typed in one go on a line whose start is no number: the
// access key draws at once, so the failure box comes first, and a key typed
// while it is up opens no window beside it.
TEST(RealDialogs, KeysTypedAheadOfAFailureMessageOpenNoOtherWindowBesideIt) {
    TestWindow t(true);
    t.LineMode();
    t.params.X0 = VariantValue::Text("abc");
    std::vector<QString> seen;  // the modal windows, in the order they came
    ModalCloser closer([&](QWidget* modal) {
        seen.push_back(modal->objectName());
        if (modal->objectName() == "drawingFailure") {
            t.Key(Qt::Key_S, Qt::ControlModifier);
            // Gives a window opened by the key time to appear before the check that the failure
            // box is still the active one.
            QTest::qWait(20);
            EXPECT_EQ(QApplication::activeModalWidget(), modal);
        }
        modal->close();
    });
    t.Key(Qt::Key_L, Qt::AltModifier);
    t.Key(Qt::Key_S, Qt::ControlModifier);
    // By now the box is closed, and the second Ctrl+S may open a window of its own. Hence the
    // checks below fix the first window and the number of failure boxes, not the whole list.
    QTest::qWait(300);
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front(), "drawingFailure");
    EXPECT_EQ(std::count(seen.begin(), seen.end(), QString("drawingFailure")), 1);
}

TEST(RealDialogs, TheColourChooserStartsAtTheLastChoiceAndACancelChangesNothing) {
    TestWindow t(true);
    t.window->DrawCircle();
    std::vector<QColor> openedWith;
    std::vector<bool> nonNative;
    int step = 0;
    ModalCloser closer([&](QWidget* modal) {
        auto* chooser = qobject_cast<QColorDialog*>(modal);
        if (!chooser) return modal->close(), void();
        openedWith.push_back(chooser->currentColor());
        nonNative.push_back(chooser->testOption(QColorDialog::DontUseNativeDialog));
        // The first chooser is accepted with a new colour, later ones are cancelled.
        if (step++ == 0) {
            chooser->setCurrentColor(QColor(30, 60, 90));
            chooser->accept();
        } else {
            chooser->reject();
        }
    });

    t.Click("picBG");
    EXPECT_TRUE(t.OnlyAxes(Rgb{30, 60, 90}));
    EXPECT_EQ(t.Find<ColourSwatch>("picBG")->Colour(), QColor(30, 60, 90));

    // Draws the circle again, since picking the background left just the axes; a cancel that
    // cleared the picture would otherwise go unnoticed.
    t.window->DrawCircle();
    const QImage before = t.Picture();
    t.Click("picFG");
    EXPECT_EQ(t.Picture(), before);
    EXPECT_EQ(t.Find<ColourSwatch>("picFG")->Colour(), QColor(Qt::black));

    ASSERT_EQ(openedWith.size(), 2u);
    EXPECT_EQ(openedWith[0], QColor(Qt::black));
    // The second chooser belongs to the other swatch, yet opens with the colour picked for the
    // first: the last choice is shared between them.
    EXPECT_EQ(openedWith[1], QColor(30, 60, 90));
    EXPECT_EQ(nonNative, (std::vector<bool>{true, true}));
}

}  // namespace
}  // namespace rastrel::ui::testing
