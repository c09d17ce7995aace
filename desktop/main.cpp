// Rastrel: draws lines and circles pixel by pixel with the classic scan
// conversion algorithms, in one main window.

#include <QApplication>
#include <QCommandLineParser>
#include <QIcon>

#include "model/DrawingParams.h"
#include "appearance/Appearance.h"
#include "window/frmDraw.h"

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
    window.ShowMaximised();
    // A file that cannot be opened is reported; the program starts with the defaults.
    const QStringList files = parser.positionalArguments();
    if (!files.isEmpty()) window.OpenScenarioFile(files.first());
    return QApplication::exec();
}
