#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <vector>

#include "scenario/Examples.h"
#include "widgets/Interaction.h"

class QMenu;
class frmDraw;

namespace rastrel::ui {

class ViewMenu;

// Data > Examples: the gallery of telling cases, one submenu per group. An
// example sets the parameters as typed texts, draws (with the slope warning
// as ever), fits the drawing in the view and shows its note in the status
// bar; each item's tooltip and status tip hold the note too. A gallery that
// cannot be read leaves one disabled item, and the user is told once.
class ExamplesMenu : public QObject {
    Q_OBJECT
  public:
    using Loader = std::function<std::vector<scenario::Example>()>;
    ExamplesMenu(frmDraw& window, QMenu& data, ViewMenu& view, Interaction& interaction,
                 const Loader& load = scenario::LoadExamples);

    QMenu* Menu() const { return menu_; }
    const std::vector<scenario::Example>& Examples() const { return examples_; }
    void Take(const scenario::Example& example);

  private:
    void AddItems();

    frmDraw& window_;
    ViewMenu& view_;
    Interaction& interaction_;
    QMenu* menu_ = nullptr;
    std::vector<scenario::Example> examples_;
};

}  // namespace rastrel::ui
