// Rastrel: draws lines and circles pixel by pixel with the classic scan
// conversion algorithms, in one main window.

#include <QApplication>
#include <QIcon>
#include <QCommandLineParser>
#include <QMessageBox>

#include "model/DrawingParams.h"
#include "scenario/ScenarioFile.h"
#include "ui/Appearance.h"
#include "ui/frmDraw.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Installed, the menu entry and the icon theme carry the program's icon.
    QGuiApplication::setDesktopFileName("rastrel");
    QApplication::setWindowIcon(QIcon::fromTheme("rastrel"));
    QApplication::setApplicationName("rastrel");
    QCommandLineParser parser;
    parser.setApplicationDescription("Draws lines and circles pixel by pixel.");
    parser.addHelpOption();
    parser.addPositionalArgument(
        "scenario", "A scenario file (.rastrel.json) to open the program on.", "[FILE]");
    parser.process(app);

    rastrel::ui::ApplyAppearance(app);
    rastrel::DrawingParams params;  // the program's one set of drawing parameters
    frmDraw window(params);
    const QStringList files = parser.positionalArguments();
    QString failure;
    if (!files.isEmpty()) {
        try {
            window.ApplyScenario(rastrel::scenario::ReadScenario(files.first()));
        } catch (const rastrel::scenario::ScenarioError& e) {
            failure = QString::fromStdString(e.what());  // the program starts with the defaults
        }
    }
    window.ShowMaximised();
    if (!failure.isEmpty())
        QMessageBox::warning(&window, "Open Scenario",
                             "The scenario cannot be opened.\n" + failure);
    return QApplication::exec();
}
