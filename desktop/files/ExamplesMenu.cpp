/*
 * Builds a submenu of ready-made scenarios and runs the one picked. The constructor loads the
 * examples once and keeps them; the menu items refer to them by index, and a click hands the
 * example to the window and the view. When loading throws a ScenarioError, a disabled item takes
 * their place and no examples are held.
 */
#include "files/ExamplesMenu.h"

#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QTimer>

#include "widgets/ShownText.h"
#include "view/ViewMenu.h"
#include "window/frmDraw.h"

namespace rastrel::ui {

namespace {

// A caption shown as it is: an ampersand is no access key.
QString Literal(QString text) { return text.replace('&', "&&"); }

}  // namespace

ExamplesMenu::ExamplesMenu(frmDraw& window, QMenu& data, ViewMenu& view, Interaction& interaction,
                           const Loader& load)
    : QObject(&window), window_(window), view_(view), interaction_(interaction) {
    menu_ = data.addMenu("E&xamples");
    menu_->setObjectName("mnuExamples");
    menu_->menuAction()->setObjectName("mnuExamples");
    menu_->setToolTipsVisible(true);
    try {
        examples_ = load();
    } catch (const scenario::ScenarioError& e) {
        QAction* none = menu_->addAction("(The examples cannot be read)");
        none->setObjectName("mnuNoExamples");
        none->setEnabled(false);
        // The text is made here because the exception ends with this handler, while the message is
        // shown later from the event loop.
        const QString message =
            "The examples cannot be read.\n" + QString::fromStdString(ShownMessage(e));
        // Told once, when the window has come up.
        QTimer::singleShot(0, this,
                           [this, message] { interaction_.ShowFailure(&window_, message); });
        return;
    }
    AddItems();
}

void ExamplesMenu::AddItems() {
    QMenu* group = nullptr;
    for (std::size_t i = 0; i < examples_.size(); ++i) {
        const scenario::Example& e = examples_[i];
        // A new submenu starts whenever the group differs from the one before, so a group's
        // examples must stand next to each other in the list. Titles hold doubled ampersands ("A &
        // B" is kept as "A && B"), hence the same conversion before comparing.
        if (!group || group->title() != Literal(QString::fromStdString(e.group))) {
            group = menu_->addMenu(Literal(QString::fromStdString(e.group)));
            group->setObjectName("mnuExampleGroup");
            group->setToolTipsVisible(true);
        }
        QAction* item = group->addAction(Literal(QString::fromStdString(e.name)));
        item->setObjectName("mnuExample");
        item->setToolTip(PlainToolTip(QString::fromStdString(e.note)));
        item->setStatusTip(QString::fromStdString(e.note));
        // The index stays good because the list is not changed after the items are built.
        connect(item, &QAction::triggered, this, [this, i] { Take(examples_[i]); });
    }
}

void ExamplesMenu::Take(const scenario::Example& example) {
    // The order matters: the drawing is made from the parameters just set, and the view is fitted
    // to that drawing.
    window_.ApplyScenario(example.scenario);
    window_.Draw(example.scenario.shape);
    view_.FitDrawing();
    view_.ShowNote(QString::fromStdString(example.note));
}

}  // namespace rastrel::ui
