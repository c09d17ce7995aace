// Access without the mouse and without sight: the names and descriptions a
// screen reader gets through the accessibility interface, every command
// reachable from the keyboard, and the focus shown.

#include <QAccessible>
#include <QLabel>
#include <QMenuBar>
#include <QPalette>
#include <set>

#include "frmDrawTestSupport.h"
#include "widgets/ClickLabel.h"
#include "widgets/ColourSwatch.h"
#include "window/frmInput.h"

namespace rastrel::ui::testing {
namespace {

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
        const bool control = (w->focusPolicy() & Qt::TabFocus) || qobject_cast<ClickLabel*>(w) ||
                             qobject_cast<ColourSwatch*>(w);
        if (control && w->isVisibleTo(window)) {
            EXPECT_FALSE(Accessible(w, QAccessible::Name).isEmpty())
                << w->objectName().toStdString() << " " << w->metaObject()->className();
        }
    }
}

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
        QWidget* w = t.Find(n.control);
        ASSERT_NE(w, nullptr) << n.control;
        EXPECT_EQ(Accessible(w, QAccessible::Name), n.name) << n.control;
    }
    // A value label tells its value as its description.
    EXPECT_EQ(Accessible(t.Find("lblX1Y1"), QAccessible::Description), "(100,100)");
    EXPECT_EQ(Accessible(t.Find("lblRadius"), QAccessible::Description), "50");
    ExpectEveryControlNamed(t.window.get());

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
        auto* w = dialog.findChild<QWidget*>(QString::fromLatin1(n.control));
        ASSERT_NE(w, nullptr) << n.control;
        EXPECT_EQ(Accessible(w, QAccessible::Name), n.name) << n.control;
    }
    ExpectEveryControlNamed(&dialog);
}

TEST(Access, TheCanvasDescribesTheLastDrawingOrTheStepShown) {
    TestWindow t;
    QWidget* canvas = t.Find("picArea");
    const auto description = [&] { return Accessible(canvas, QAccessible::Description); };
    const QString circle = "circle, radius 50 about (0, 0): 284 pixels";
    EXPECT_EQ(description(), "");
    t.Click("cmdDrawCircle");
    EXPECT_EQ(description(), circle);

    // Stepping: the step shown, as the panel says it; leaving: the drawing again.
    t.Key(Qt::Key_F10);
    auto* text = t.Find<QLabel>("lblStepText");
    EXPECT_TRUE(text->text().startsWith("step 0: start")) << text->text().toStdString();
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
    t.Click("cmdDrawLine");
    EXPECT_EQ(description(),
              "line from (0, 0) to (4, 0), Bresenhams Algorithm, Pixel Replication 3 wide: 15 "
              "pixels");
    t.Click("cmdRefresh");
    EXPECT_EQ(description(), "");
}

TEST(Access, EveryMenuCommandHasAnAccessKeyOfItsOwnInItsMenu) {
    TestWindow t;
    const auto accessKey = [](const QString& text) {
        const qsizetype at = text.indexOf(QLatin1Char('&'));
        return at >= 0 && at + 1 < text.size() ? text[at + 1].toLower() : QChar();
    };
    for (QAction* top : t.window->menuBar()->actions()) {
        SCOPED_TRACE(top->text().toStdString());
        EXPECT_FALSE(accessKey(top->text()).isNull());
        ASSERT_NE(top->menu(), nullptr);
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
    ASSERT_TRUE(QTest::qWaitForWindowActive(t.window.get()));
    t.Key(Qt::Key_F10);
    std::set<QWidget*> reached;
    for (int i = 0; i < 40; ++i) {
        t.Key(Qt::Key_Tab);
        reached.insert(QApplication::focusWidget());
    }
    for (QWidget* w : t.window->findChildren<QWidget*>()) {
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisible() && w->isEnabled()) {
            EXPECT_TRUE(reached.count(w)) << w->objectName().toStdString();
        }
    }
    EXPECT_TRUE(reached.count(t.Find("cmdGuess")));
    EXPECT_TRUE(reached.count(t.Find("picBG")));

    // The swatches: Space and Enter pick a colour as a click does.
    t.Find("picArea")->setFocus();
    t.Key(Qt::Key_Tab);  // circle mode: Draw Line is disabled, picBG comes next
    ASSERT_EQ(QApplication::focusWidget(), t.Find("picBG"));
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
        QWidget* w = t.Find(name);
        const QImage shot = t.window->grab().toImage();
        int shown = 0;
        for (const QPoint at :
             {QPoint(-2, -2), QPoint(w->width() + 1, -2), QPoint(-2, w->height() + 1),
              QPoint(w->width() + 1, w->height() + 1)})
            if (shot.pixelColor(w->mapTo(t.window.get(), at)) == highlight) ++shown;
        EXPECT_NE(shot.pixelColor(w->mapTo(t.window.get(), QPoint(-5, w->height() / 2))),
                  highlight);
        return shown;
    };
    t.Find("picArea")->setFocus();
    EXPECT_EQ(ringShows("picArea"), 4);
    EXPECT_EQ(ringShows("picBG"), 0);
    t.Key(Qt::Key_Tab);
    EXPECT_EQ(ringShows("picArea"), 0);
    EXPECT_EQ(ringShows("picBG"), 4);
}

}  // namespace
}  // namespace rastrel::ui::testing
