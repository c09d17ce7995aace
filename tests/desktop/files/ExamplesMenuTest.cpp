// The gallery on the Data menu: its groups and items with their notes, an
// example setting the typed texts and drawing what its scenario gives (with
// the slope warning and the failure message as ever), the note in the status
// bar, and a gallery that cannot be read.

#include <QLabel>
#include <QMenu>
#include <QStatusBar>

#include "frmDrawTestSupport.h"
#include "scenario/Examples.h"
#include "view/CanvasView.h"
#include "widgets/ElidedLabel.h"
#include "files/ExamplesMenu.h"
#include "widgets/ShownText.h"
#include "view/ViewMenu.h"

namespace rastrel::ui::testing {
namespace {

const scenario::Example& Named(const std::vector<scenario::Example>& all, const QString& name) {
    for (const scenario::Example& e : all)
        if (QString::fromStdString(e.name) == name) return e;
    ADD_FAILURE() << "no example " << name.toStdString();
    return all.front();
}

QAction* Item(const TestWindow& t, const QString& name) {
    for (QAction* a : t.window->findChildren<QAction*>("mnuExample"))
        if (a->text() == name) return a;
    return nullptr;
}

TEST(ExamplesMenu, ListsTheGalleryByGroupWithEachNoteAsTooltipAndStatusTip) {
    TestWindow t;
    const std::vector<scenario::Example> gallery = scenario::LoadExamples();
    auto* examples = t.Find<QMenu>("mnuExamples");
    ASSERT_NE(examples, nullptr);
    EXPECT_EQ(examples->menuAction()->text(), "E&xamples");
    std::vector<QString> data;
    for (QAction* a : t.Find<QMenu>("mnuData")->actions()) data.push_back(a->text());
    EXPECT_EQ(data, (std::vector<QString>{"&Modify", "E&xamples"}));

    std::vector<QString> groups, wantGroups;
    std::vector<std::pair<QString, QString>> items, wantItems;  // {name, note}
    for (const scenario::Example& e : gallery) {
        const QString group = QString::fromStdString(e.group);
        if (wantGroups.empty() || wantGroups.back() != group) wantGroups.push_back(group);
        wantItems.emplace_back(QString::fromStdString(e.name), PlainToolTip(QString::fromStdString(e.note)));
    }
    for (QAction* g : examples->actions()) {
        ASSERT_NE(g->menu(), nullptr) << g->text().toStdString();
        groups.push_back(g->text());
        EXPECT_TRUE(g->menu()->toolTipsVisible());
        for (QAction* a : g->menu()->actions()) {
            items.emplace_back(a->text(), a->toolTip());
            EXPECT_EQ(PlainToolTip(a->statusTip()), a->toolTip());
        }
    }
    EXPECT_EQ(groups, wantGroups);
    EXPECT_EQ(items, wantItems);
    EXPECT_EQ(groups.front(), "Octants: Simple Algorithm");
}

TEST(ExamplesMenu, AnExampleSetsTheTypedTextsAndDrawsWhatItsScenarioGives) {
    const std::vector<scenario::Example> gallery = scenario::LoadExamples();
    struct Pixel {
        int x, y;
        bool drawn;
    };
    struct Case {
        QString name;
        std::vector<QString> labels;  // lblX0Y0, lblX1Y1 or lblCentre, lblRadius
        int warnings;
        bool fails;
        std::vector<Pixel> pixels;
    };
    const Case cases[] = {
        // Pixels off the axes, which are drawn in the same black. Rows 0, 2, 2,
        // 4, 4 at the odd columns: each tie rounds to the even row.
        {"Ties: Simple Algorithm",
         {"(0,0)", "(10,5)"},
         0,
         false,
         {{1, 1, false},
          {3, 2, true},
          {3, 1, false},
          {5, 2, true},
          {5, 3, false},
          {9, 4, true},
          {9, 5, false},
          {10, 5, true}}},
        {"Half-way end points",
         {"(0.5,0)", "(10.5,4)"},
         0,
         false,
         {{2, 1, true},
          {1, 1, false},
          {3, 1, false},
          {3, 2, false},
          {4, 1, true},
          {4, 2, true},
          {10, 4, true},
          {11, 4, false}}},
        {"Radius 2",
         {"(0,0)", "2"},
         0,
         false,
         {{1, 2, true},
          {2, 1, true},
          {-1, -2, true},
          {-2, -1, true},
          {2, 2, false},
          {1, 1, false}}},
        {"Vertical line", {"(0,0)", "(0,80)"}, 1, false, {{1, 1, false}, {1, 80, false}}},
        {"Past the 16-bit limit", {"(0,0)", "(32768,0)"}, 0, true, {{1, 1, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        const scenario::Example& example = Named(gallery, c.name);
        TestWindow t;
        ASSERT_TRUE(t.exposed);
        t.Click("cmdDrawCircle");  // cleared away by the example
        QAction* item = Item(t, c.name);
        ASSERT_NE(item, nullptr);
        item->trigger();

        const bool line = example.scenario.shape == scenario::Shape::Line;
        EXPECT_EQ(t.params.ShapeMode, line ? choice::kLine : choice::kCircle);
        const std::vector<QString> labels =
            line ? std::vector<QString>{t.Find<QLabel>("lblX0Y0")->text(),
                                        t.Find<QLabel>("lblX1Y1")->text()}
                 : std::vector<QString>{t.Find<QLabel>("lblCentre")->text(),
                                        t.Find<QLabel>("lblRadius")->text()};
        EXPECT_EQ(labels, c.labels);
        EXPECT_EQ(t.fake->warnings, c.warnings);
        EXPECT_EQ(t.fake->failures.size(), c.fails ? 1u : 0u);
        if (c.fails && !t.fake->failures.empty()) {
            EXPECT_TRUE(t.fake->failures[0].startsWith("Drawing the line stopped:"))
                << t.fake->failures[0].toStdString();
        }
        const Rgb ink = example.scenario.drawing;
        for (const Pixel& p : c.pixels)
            EXPECT_EQ(t.At(p.x, p.y) == ink, p.drawn) << "(" << p.x << ", " << p.y << ")";

        // The same picture as taking the scenario and drawing by hand.
        TestWindow by;
        ASSERT_TRUE(by.exposed);
        by.window->ApplyScenario(example.scenario);
        line ? by.window->DrawLine() : by.window->DrawCircle();
        EXPECT_EQ(t.Picture(), by.Picture());

        // The note shows in the status bar until the canvas is cleared.
        auto* note = t.Find<ElidedLabel>("lblNote");
        ASSERT_NE(note, nullptr);
        const QString exampleNote = QString::fromStdString(example.note);
        EXPECT_EQ(note->FullText(), exampleNote);
        EXPECT_EQ(note->toolTip(), PlainToolTip(exampleNote));
        EXPECT_TRUE(note->isVisible());
        EXPECT_TRUE(t.window->statusBar()->isVisible());
        // What the label shows is the note, cut with an ellipsis where it is too long.
        const QString shown = note->text();
        EXPECT_TRUE(shown == exampleNote ||
                    (shown.endsWith(QChar(0x2026)) && exampleNote.startsWith(shown.chopped(1))))
            << shown.toStdString();
        EXPECT_LE(t.window->statusBar()->height(), 40);
        t.Trigger("mnuClear");
        EXPECT_TRUE(note->FullText().isEmpty());
    }
}

TEST(ExamplesMenu, ASmallExampleIsFittedInTheView) {
    TestWindow t;
    ASSERT_TRUE(t.exposed);
    Item(t, "Radius 2")->trigger();
    const auto* view = t.Find<CanvasView>("picArea");
    EXPECT_GT(view->Factor(), 16);
    const ViewMapping m = view->Mapping();
    const QRect sight(QPoint(0, 0), view->ViewSize());
    for (const QPoint c : {QPoint(-2, -2), QPoint(2, 2)})
        EXPECT_TRUE(sight.contains(m.BlockOf(t.AxesCross() + QPoint(c.x(), -c.y()))));
}

// The note of the even square pen tells what the window shows: the width is 5
// from then on, for the next drawing and a saved file, while the side panel
// keeps the 4 it showed until Modify Data is opened and closed.
TEST(ExamplesMenu, TheEvenSquarePenLeavesTheWidthAtFiveAndThePanelAtFourAsItsNoteSays) {
    TestWindow t;
    ASSERT_TRUE(t.exposed);
    const std::vector<scenario::Example> gallery = scenario::LoadExamples();
    const std::string note = Named(gallery, "Even width, square pen").note;
    Item(t, "Even width, square pen")->trigger();
    EXPECT_EQ(t.params.Thickness, 5);
    EXPECT_EQ(t.Find<QLabel>("lblWidth")->text(), "4");
    EXPECT_NE(note.find("Thickness 5"), std::string::npos) << note;
    EXPECT_NE(note.find("side panel still shows 4"), std::string::npos) << note;
}

TEST(ExamplesMenu, AGalleryThatCannotBeReadLeavesOneDisabledItemAndIsToldOnce) {
    TestWindow t;
    ASSERT_TRUE(t.exposed);
    FakeInteraction told;
    QMenu data;
    auto* viewMenu = t.window->findChild<ViewMenu*>();
    ASSERT_NE(viewMenu, nullptr);
    const ExamplesMenu broken(
        *t.window, data, *viewMenu, told, []() -> std::vector<scenario::Example> {
            throw scenario::ScenarioError(scenario::ScenarioError::Kind::NotJson,
                                          ":/rastrel/examples.json", "is not JSON");
        });
    QTest::qWait(20);
    QApplication::processEvents();
    EXPECT_EQ(
        told.failures,
        std::vector<QString>{"The examples cannot be read.\n:/rastrel/examples.json: is not JSON"});
    ASSERT_EQ(broken.Menu()->actions().size(), 1);
    EXPECT_FALSE(broken.Menu()->actions()[0]->isEnabled());
    EXPECT_TRUE(broken.Examples().empty());
    EXPECT_TRUE(t.fake->failures.empty());
}

}  // namespace
}  // namespace rastrel::ui::testing
