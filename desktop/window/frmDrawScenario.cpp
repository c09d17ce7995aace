// The main window taking a scenario: parameters, mode and colours at once.

#include <QColor>
#include <QFile>
#include <QString>

#include "view/QImageSurface.h"
#include "scenario/ScenarioFile.h"
#include "view/CanvasView.h"
#include "stepping/StepThrough.h"
#include "view/ViewMenu.h"
#include "widgets/ClickLabel.h"
#include "widgets/ColourSwatch.h"
#include "widgets/LineDecoration.h"
#include "window/frmDraw.h"

namespace {

QColor ToQColor(rastrel::Rgb c) { return {c.r, c.g, c.b}; }

}  // namespace

void frmDraw::ApplyScenario(const rastrel::scenario::Scenario& scenario) {
    stepping_->Leave();
    view_->ShowNote({});
    ForgetDrawing();  // the new background clears the canvas
    rastrel::scenario::ApplyTo(scenario, params_);
    // The colours as the swatches set them: a new background clears the canvas.
    picArea_->Surface().SetBackColour(scenario.background);
    picArea_->Surface().SetDrawColour(scenario.drawing);
    picBG_->SetColour(ToQColor(scenario.background));
    picFG_->SetColour(ToQColor(scenario.drawing));
    if (scenario.shape == rastrel::scenario::Shape::Line)
        SelectLineMode();
    else
        SelectCircleMode();
    // Both shape panels and the width, as after Modify Data.
    ShowLineValues();
    ShowCircleValues();
    lblWidth_->SetValue(QString::number(params_.Thickness));
    lineThick_->SetLineWidth(params_.Thickness);
    DrawAxes();
}

bool frmDraw::OpenScenarioFile(const QString& path) {
    rastrel::scenario::Scenario scenario;
    try {
        scenario = rastrel::scenario::ReadScenario(QFile::encodeName(path).toStdString());
    } catch (const rastrel::scenario::ScenarioError& e) {
        interaction_->ShowFailure(
            this, "The scenario cannot be opened.\n" + QString::fromStdString(ShownMessage(e)));
        return false;
    }
    ApplyScenario(scenario);
    return true;
}
