// Access without the mouse and without sight: the names and descriptions a
// screen reader gets through the accessibility interface, every command
// reachable from the keyboard, and the focus shown.

#include <QAccessible>
#include <QLabel>
#include <QMenuBar>
#include <QPalette>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <private/qguiapplication_p.h>
#include <set>

#include "compare/CompareWindow.h"
#include "frmDrawTestSupport.h"
#include "stepping/GuessMode.h"
#include "view/CanvasView.h"
#include "widgets/ClickLabel.h"
#include "widgets/ColourSwatch.h"
#include "window/frmInput.h"

namespace rastrel::ui::testing {
namespace {

// A widget without an interface yields a marker text, so a comparison with an expected name fails
// and prints it instead of calling through a null pointer.
QString Accessible(QWidget* w, QAccessible::Text what) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    return a ? a->text(what) : QStringLiteral("<no interface>");
}

struct Named {
    const char* control;
    const char* name;
};

// Every control of the window that the user can focus or click is named.
void ExpectEveryControlNamed(QWidget* window) {
    for (QWidget* w : window->findChildren<QWidget*>()) {
        // TabFocus is a single bit that StrongFocus and WheelFocus contain as well, hence the mask
        // instead of a comparison. ClickLabel and ColourSwatch count as controls whatever their
        // focus policy is.
        const bool control = (w->focusPolicy() & Qt::TabFocus) || qobject_cast<ClickLabel*>(w) ||
                             qobject_cast<ColourSwatch*>(w);
        // isVisibleTo leaves out widgets that are hidden, or sit in a hidden parent, inside the
        // window. It does not depend on the window itself being on screen.
        if (control && w->isVisibleTo(window)) {
            EXPECT_FALSE(Accessible(w, QAccessible::Name).isEmpty())
                << w->objectName().toStdString() << " " << w->metaObject()->className();
        }
    }
}

// F10 starts the steps and G turns guessing on, so their controls are up when
// ExpectEveryControlNamed walks the window. The table is checked without regard to visibility, so
// it can hold the circle's labels next to the line's.
TEST(Access, EveryControlHasTheNameOfItsCaptionOrLabel) {
    TestWindow t;
    t.LineMode();
    t.Key(Qt::Key_F10);
    t.Key(Qt::Key_G);
    const Named main[] = {
        {"picArea", "Canvas"},
        {"cmdRefresh", "Refresh"},
        {"cmdDrawCircle", "Draw Circle"},
        {"cmdDrawLine", "Draw Line"},
        {"picBG", "BG Color"},
        {"picFG", "FG Color"},
        {"optLine", "LINE"},
        {"optCircle", "CIRCLE"},
        {"lblWidth", "Thickness"},
        {"lblRadius", "Radius"},
        {"lblCentre", "Centre"},
        {"lblCircleAlgo", "Circle algorithm"},
        {"lblX0Y0", "X0,Y0"},
        {"lblX1Y1", "X1,Y1"},
        {"lblLineAlgo", "Line algorithm"},
        {"cmdFirstStep", "First step"},
        {"cmdPreviousStep", "Previous step"},
        {"cmdPlay", "Play or pause"},
        {"cmdNextStep", "Next step"},
        {"cmdLastStep", "Last step"},
        {"cmdGuess", "Guess the next pixel"},
        {"sliderSpeed", "Steps a second"},
        {"tblSteps", "Step table"},
        {"lblStepText", "What the step did"},
        {"lblScore", "Score"},
        {"lblGuess", "Guess"},
    };
    for (const Named& n : main) {
        // A missing control ends the test at the assertion, before the null pointer would be used.
        QWidget* w = t.Find(n.control);
        ASSERT_NE(w, nullptr) << n.control;
        EXPECT_EQ(Accessible(w, QAccessible::Name), n.name) << n.control;
    }
    // A value label tells its value as its description.
    EXPECT_EQ(Accessible(t.Find("lblX1Y1"), QAccessible::Description), "(100,100)");
    EXPECT_EQ(Accessible(t.Find("lblRadius"), QAccessible::Description), "50");
    ExpectEveryControlNamed(t.window.get());

    // The dialog is opened with show(), which returns at once; exec() would wait in an event loop
    // of its own until somebody closed the dialog.
    frmInput dialog(t.params);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    const Named modify[] = {
        {"cmdDone", "OK"},
        {"optAlgo(0)", "Simple Algorithm"},
        {"optAlgo(1)", "DDA Algorithm"},
        {"optAlgo(2)", "Bresenhams Algorithm"},
        {"txtX0", "X0"},
        {"txtY0", "Y0"},
        {"txtX1", "X1"},
        {"txtY1", "Y1"},
        {"txtX", "X"},
        {"txtY", "Y"},
        {"sliderRadius", "Radius"},
        {"optPrimitive(0)", "Pixel Replication"},
        {"optPrimitive(1)", "Rectangular Pen"},
        {"sliderWidth", "Width"},
    };
    for (const Named& n : modify) {
        // The parentheses and the index are part of the object name; findChild compares the whole
        // name as it stands.
        auto* w = dialog.findChild<QWidget*>(QString::fromLatin1(n.control));
        ASSERT_NE(w, nullptr) << n.control;
        EXPECT_EQ(Accessible(w, QAccessible::Name), n.name) << n.control;
    }
    ExpectEveryControlNamed(&dialog);
}

TEST(Access, TheCanvasDescribesTheLastDrawingOrTheStepShown) {
    TestWindow t;
    QWidget* canvas = t.Find("picArea");
    // Asks the interface anew at each call, so the same expression can be compared before and
    // after a key or a click.
    const auto description = [&] { return Accessible(canvas, QAccessible::Description); };
    // 284 = 4 + 35 * 8: the point (0, 50) has 4 mirror images, the points with x = 1 to 35 have 8
    // each. At x = 35 the circle is at y = 35.7, drawn as 36, so no point falls on the diagonal
    // and none is counted twice.
    const QString circle = "circle, radius 50 about (0, 0): 284 pixels";
    EXPECT_EQ(description(), "");
    t.Click("cmdDrawCircle");
    EXPECT_EQ(description(), circle);

    // Stepping: the step shown, as the panel says it; leaving: the drawing again.
    t.Key(Qt::Key_F10);
    auto* text = t.Find<QLabel>("lblStepText");
    EXPECT_TRUE(text->text().startsWith("step 0: start")) << text->text().toStdString();
    // The expected text is taken from the panel's label, not spelled out, so the canvas and the
    // panel cannot drift apart unnoticed when the wording changes.
    EXPECT_EQ(description(), text->text());
    t.Key(Qt::Key_Right);
    EXPECT_TRUE(text->text().startsWith("step 1: p = ")) << text->text().toStdString();
    EXPECT_EQ(description(), text->text());
    t.Key(Qt::Key_Escape);
    EXPECT_EQ(description(), circle);

    // The last drawing only; a thick pen is named; clearing leaves nothing to describe.
    t.LineMode();
    t.params.PenPrimitive = choice::kPixelReplication;
    t.params.Thickness = 3;
    t.params.X1 = VariantValue::Int16(4);
    t.params.Y1 = 0;
    // The line covers 5 pixels, x = 0 to 4, and a pen 3 wide repeats each of them 3 times: 15 in
    // all.
    t.Click("cmdDrawLine");
    EXPECT_EQ(description(),
              "line from (0, 0) to (4, 0), Bresenhams Algorithm, Pixel Replication 3 wide: 15 "
              "pixels");
    t.Click("cmdRefresh");
    EXPECT_EQ(description(), "");
}

TEST(Access, EveryMenuCommandHasAnAccessKeyOfItsOwnInItsMenu) {
    TestWindow t;
    // The key is the character after the first '&', in lower case so that "&S" and "&s" count as
    // the same key. Without an '&', or with one at the very end, the result is a null QChar.
    const auto accessKey = [](const QString& text) {
        const qsizetype at = text.indexOf(QLatin1Char('&'));
        return at >= 0 && at + 1 < text.size() ? text[at + 1].toLower() : QChar();
    };
    for (QAction* top : t.window->menuBar()->actions()) {
        SCOPED_TRACE(top->text().toStdString());
        EXPECT_FALSE(accessKey(top->text()).isNull());
        // The loop below goes through this menu, so an entry of the menu bar without one must end
        // the test here.
        ASSERT_NE(top->menu(), nullptr);
        // Starts empty for each menu: a letter may come back in another menu, but not twice in the
        // same one.
        QString taken;
        for (QAction* a : top->menu()->actions()) {
            if (a->isSeparator()) continue;
            const QChar key = accessKey(a->text());
            EXPECT_FALSE(key.isNull()) << a->text().toStdString();
            EXPECT_FALSE(taken.contains(key)) << a->text().toStdString();
            taken += key;
        }
    }
}

TEST(Access, TabReachesEveryControlAndTheSwatchesTakeSpaceAndEnter) {
    TestWindow t;
    // focusWidget() reports the focus of the active window, so the keys below mean nothing until
    // the window is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(t.window.get()));
    t.Key(Qt::Key_F10);
    std::set<QWidget*> reached;
    // Tab goes round in a ring, so extra presses do no harm, but there must be at least as many as
    // there are stops. A window that grows past 40 stops needs a higher number here.
    for (int i = 0; i < 40; ++i) {
        t.Key(Qt::Key_Tab);
        reached.insert(QApplication::focusWidget());
    }
    for (QWidget* w : t.window->findChildren<QWidget*>()) {
        // Tab passes over disabled and hidden controls, so these are not expected among the
        // reached ones.
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisible() && w->isEnabled()) {
            EXPECT_TRUE(reached.count(w)) << w->objectName().toStdString();
        }
    }
    // The loop above skips a control that has lost its TabFocus policy, so it would not notice the
    // loss. These two are therefore asked for by name.
    EXPECT_TRUE(reached.count(t.Find("cmdGuess")));
    EXPECT_TRUE(reached.count(t.Find("picBG")));

    // The swatches: Space and Enter pick a colour as a click does.
    t.Find("picArea")->setFocus();
    t.Key(Qt::Key_Tab);  // circle mode: Draw Line is disabled, picBG comes next
    ASSERT_EQ(QApplication::focusWidget(), t.Find("picBG"));
    // The fake chooser takes its answer from this queue, and the size of `initials` tells how
    // often a choice was opened. The answer has to be queued before the key is sent.
    t.fake->answers.push_back(QColor(0, 0, 200));
    t.Key(Qt::Key_Space);
    EXPECT_EQ(t.fake->initials.size(), 1u);
    EXPECT_EQ(t.Find<ColourSwatch>("picBG")->Colour(), QColor(0, 0, 200));
    EXPECT_TRUE(t.OnlyAxes({0, 0, 200}));
    t.Key(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), t.Find("picFG"));
    t.Key(Qt::Key_Return);  // cancelled: nothing changes
    EXPECT_EQ(t.fake->initials.size(), 2u);
    EXPECT_EQ(t.Find<ColourSwatch>("picFG")->Colour(), QColor(Qt::black));
    t.Key(Qt::Key_A);  // any other key does nothing
    EXPECT_EQ(t.fake->initials.size(), 2u);
}

TEST(Access, ARingAroundTheCanvasAndTheSwatchesShowsWhereTheFocusIs) {
    TestWindow t;
    ASSERT_TRUE(QTest::qWaitForWindowActive(t.window.get()));
    const QColor highlight = t.window->palette().color(QPalette::Highlight);
    // A pixel just outside each corner of the widget, and one well inside its ring's reach.
    const auto ringShows = [&](const char* name) {
        // The ring lies outside the widget's own rectangle, so the whole window is grabbed and the
        // points are mapped into it. A widget 100 wide covers x = 0 to 99; the points at -2 and
        // 101 are thus both two pixels out.
        QWidget* w = t.Find(name);
        const QImage shot = t.window->grab().toImage();
        int shown = 0;
        for (const QPoint at :
             {QPoint(-2, -2), QPoint(w->width() + 1, -2), QPoint(-2, w->height() + 1),
              QPoint(w->width() + 1, w->height() + 1)})
            if (shot.pixelColor(w->mapTo(t.window.get(), at)) == highlight) ++shown;
        // Five pixels to the left of the widget the highlight must be gone. Otherwise a window
        // filled with that colour would pass for a ring.
        EXPECT_NE(shot.pixelColor(w->mapTo(t.window.get(), QPoint(-5, w->height() / 2))),
                  highlight);
        return shown;
    };
    // The focus is moved from one widget to the other, and both are looked at each time, so a ring
    // that stays behind after the focus has left is caught too.
    t.Find("picArea")->setFocus();
    EXPECT_EQ(ringShows("picArea"), 4);
    EXPECT_EQ(ringShows("picBG"), 0);
    t.Key(Qt::Key_Tab);
    EXPECT_EQ(ringShows("picArea"), 0);
    EXPECT_EQ(ringShows("picBG"), 4);
}

// What an assistive technology is told while it is listening: the events the
// program sends, as the screen reader's bridge would get them. The offscreen
// platform has no bridge, so the test turns the accessibility on itself.
class Listening {
  public:
    struct Heard {
        QAccessible::Event type;
        // Serves as an identity to compare with; it is not dereferenced here.
        QObject* object;
        QString text;  // what a text update inserted
    };
    // The handler is a plain function pointer, so its lambda can capture nothing and reaches the
    // list through the static `heard_`. That pointer is set before the handler goes in, and
    // accessibility is switched on last. As there is one static pointer and one handler, two
    // Listening objects must not live at the same time.
    Listening() {
        heard_ = &heard;
        QAccessible::installUpdateHandler([](QAccessibleEvent* e) {
            QString inserted;
            if (e->type() == QAccessible::TextUpdated)
                inserted = static_cast<QAccessibleTextUpdateEvent*>(e)->textInserted();
            // The event belongs to the sender and may be gone after the handler returns, so its
            // type, object and text are copied out.
            heard_->push_back({e->type(), e->object(), inserted});
        });
        // Code that asks QAccessible::isActive() before sending an event stays silent until this
        // is on. It goes through Qt's private headers.
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
    }
    // Undoes the constructor in an order that keeps `heard_` valid for as long as the handler can
    // still be called.
    ~Listening() {
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(false);
        QAccessible::installUpdateHandler(nullptr);
        heard_ = nullptr;
    }
    // The text the last text update of `object` inserted, or "<none>".
    QString LastTextOf(QObject* object) const {
        const QStringList texts = TextsOf(object);
        return texts.isEmpty() ? QStringLiteral("<none>") : texts.back();
    }
    // The texts that text updates of `object` inserted, from the last Clear on.
    QStringList TextsOf(QObject* object) const {
        QStringList texts;
        for (const Heard& h : heard)
            if (h.object == object && h.type == QAccessible::TextUpdated) texts << h.text;
        return texts;
    }
    bool Told(QObject* object, QAccessible::Event type) const {
        return std::any_of(heard.begin(), heard.end(),
                           [&](const Heard& h) { return h.object == object && h.type == type; });
    }
    // Empties the list but leaves the vector in place, so `heard_` still points to it and
    // listening goes on.
    void Clear() { heard.clear(); }
    std::vector<Heard> heard;

  private:
    static inline std::vector<Heard>* heard_ = nullptr;
};

// The text a screen reader reads from a label through its text interface.
QString TextOf(QWidget* w) {
    // Reads the whole range from 0 to characterCount(). Either interface may be missing, and both
    // cases give the marker text.
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    QAccessibleTextInterface* text = a ? a->textInterface() : nullptr;
    return text ? text->text(0, text->characterCount()) : QStringLiteral("<no text interface>");
}

TEST(Access, TheSwatchesAreButtonsThatAScreenReaderCanPress) {
    TestWindow t;
    for (const char* name : {"picBG", "picFG"}) {
        SCOPED_TRACE(name);
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(t.Find(name));
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->role(), QAccessible::Button);
        EXPECT_TRUE(a->state().focusable);
        // Pressing through an assistive technology goes by the action interface, not by mouse or
        // key events; without it the role of a button would promise something that cannot be done.
        QAccessibleActionInterface* actions = a->actionInterface();
        ASSERT_NE(actions, nullptr);
        EXPECT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    }
    // The colour is told too, and pressing opens the colour choice as a click does.
    QAccessibleInterface* bg = QAccessible::queryAccessibleInterface(t.Find("picBG"));
    EXPECT_EQ(bg->text(QAccessible::Description), "red 224, green 224, blue 224");
    t.fake->answers.push_back(QColor(0, 0, 200));
    bg->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // The press returns at once (the bridge waits for it); the choice opens next.
    EXPECT_EQ(t.fake->initials.size(), 0u);
    // Runs the event loop until the choice has opened; the check just above must therefore come
    // before any event is processed.
    QTRY_COMPARE(t.fake->initials.size(), 1u);
    EXPECT_EQ(t.Find<ColourSwatch>("picBG")->Colour(), QColor(0, 0, 200));
    // The interface obtained before the press is asked again: it has to read the swatch's present
    // colour, not one remembered from its creation.
    EXPECT_EQ(bg->text(QAccessible::Description), "red 0, green 0, blue 200");
}

TEST(Access, TheComparisonIsAWindowAndItsViewACanvas) {
    TestWindow t;
    t.LineMode();
    t.window->Compare();
    CompareWindow* c = t.window->Comparison();
    ASSERT_NE(c, nullptr);
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(c);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->role(), QAccessible::Window);
    EXPECT_EQ(window->text(QAccessible::Name), "Compare Lines");
    QAccessibleInterface* view = QAccessible::queryAccessibleInterface(c->View());
    EXPECT_EQ(view->role(), QAccessible::Canvas);
    EXPECT_EQ(view->text(QAccessible::Name), "Compared drawings");
    // From (0, 0) to (100, 100) x takes the 101 values 0 to 100 with one pixel for each, so the
    // three algorithms agree in their count.
    EXPECT_EQ(view->text(QAccessible::Description),
              "A: Simple Algorithm, 101 pixels; B: DDA Algorithm, 101 pixels; "
              "C: Bresenhams Algorithm, 101 pixels");
    // The main window stays a window; the Modify Data dialog a dialog.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(t.window.get())->role(), QAccessible::Window);
    frmInput dialog(t.params);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&dialog)->role(), QAccessible::Dialog);
}

TEST(Access, TheStepAndTheGuessAreReadOutAsTheyChange) {
    TestWindow t;
    ASSERT_TRUE(QTest::qWaitForWindowActive(t.window.get()));
    // Created after the window is up, so events from building and showing it are not in the list.
    Listening listening;
    QWidget* canvas = t.Find("picArea");
    QWidget* position = t.Find("lblStepOf");
    QWidget* stepText = t.Find("lblStepText");
    QWidget* score = t.Find("lblScore");
    QWidget* guess = t.Find("lblGuess");

    // Stepping: "step k of n" and what the step did, as text and read out.
    t.Key(Qt::Key_F10);
    t.Key(Qt::Key_Right);
    const QString of = t.Find<QLabel>("lblStepOf")->text();
    ASSERT_TRUE(of.startsWith("step 1 of ")) << of.toStdString();
    EXPECT_EQ(TextOf(position), of);
    EXPECT_EQ(Accessible(position, QAccessible::Name), "Current step");
    EXPECT_EQ(Accessible(position, QAccessible::Value), of);
    EXPECT_TRUE(Accessible(position, QAccessible::Description).startsWith(of + ": step 1: p = "))
        << Accessible(position, QAccessible::Description).toStdString();
    EXPECT_EQ(listening.LastTextOf(position), of);
    EXPECT_EQ(listening.LastTextOf(stepText), t.Find<QLabel>("lblStepText")->text());
    EXPECT_EQ(TextOf(stepText), t.Find<QLabel>("lblStepText")->text());

    // Guessing: the question, the pixel picked with Up or Down, the verdict
    // and the score reach the reader, from the labels and from the canvas.
    t.Key(Qt::Key_G);
    // Drops what F10, the first step and G have caused, so the next text found for the label comes
    // from the Right key below.
    listening.Clear();
    t.Key(Qt::Key_Right);
    auto* mode = t.window->findChild<GuessMode*>();
    ASSERT_NE(mode, nullptr);
    // With guessing on, Right opens a question about the coming step instead of showing it. Step 1
    // is on display, so the question is about step 2.
    ASSERT_TRUE(mode->Asked().has_value());
    EXPECT_TRUE(listening.LastTextOf(guess).startsWith("Which pixel does step 2 plot"))
        << listening.LastTextOf(guess).toStdString();
    EXPECT_EQ(TextOf(guess), t.Find<QLabel>("lblGuess")->text());
    EXPECT_EQ(Accessible(guess, QAccessible::Name), "Guess");
    EXPECT_EQ(Accessible(guess, QAccessible::Value), t.Find<QLabel>("lblGuess")->text());
    listening.Clear();
    t.Key(Qt::Key_Up);
    const QString picked = "You picked (2, 50). Press Enter to answer, or Up or Down to change.";
    EXPECT_EQ(t.Find<QLabel>("lblGuess")->text(), picked);
    // Compares the whole list, not just its last entry: one key press must be read out exactly
    // once.
    EXPECT_EQ(listening.TextsOf(guess), QStringList{picked});
    EXPECT_TRUE(listening.Told(canvas, QAccessible::DescriptionChanged));
    EXPECT_TRUE(Accessible(canvas, QAccessible::Description).endsWith("\n" + picked));
    t.Key(Qt::Key_Down);
    EXPECT_TRUE(listening.LastTextOf(guess).startsWith("You picked (2, 49)."));
    // Back to (2, 50), the right answer: at x = 2 a circle of radius 50 is at y = 49.96, nearer to
    // 50 than to 49.
    t.Key(Qt::Key_Up);
    listening.Clear();
    // One Enter has to bring three updates: the score, the verdict on the guess, and the position,
    // which moves on to step 2 because the answer reveals it.
    t.Key(Qt::Key_Return);
    EXPECT_EQ(listening.TextsOf(score), QStringList{"1 of 1 right"});
    EXPECT_EQ(TextOf(score), "1 of 1 right");
    EXPECT_EQ(Accessible(score, QAccessible::Name), "Score");
    EXPECT_EQ(Accessible(score, QAccessible::Value), "1 of 1 right");
    EXPECT_TRUE(listening.LastTextOf(guess).startsWith("Your guess (2, 50) was right"));
    EXPECT_TRUE(listening.LastTextOf(position).startsWith("step 2 of "));
}

}  // namespace
}  // namespace rastrel::ui::testing
