// Rastrel: draws lines and circles pixel by pixel with the classic scan
// conversion algorithms, in one main window.

#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QIcon>
#include <cstdio>
#include <optional>

#include "Version.h"
#include "model/DrawingParams.h"
#include "appearance/Appearance.h"
#include "window/frmDraw.h"

namespace {

void Describe(QCommandLineParser& parser) {
    parser.setApplicationDescription("Draws lines and circles pixel by pixel.");
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(
        "scenario", "A scenario file (.rastrel.json) to open the program on.", "[FILE]");
}

void SetNameAndVersion() {
    QCoreApplication::setApplicationName("rastrel");
    QCoreApplication::setApplicationVersion(rastrel::kVersion);
}

// --help and --version are answered on a QCoreApplication, before the
// QApplication that needs a display (and aborts without one) exists, so that
// they work in a terminal without one. A command line this cannot read, such
// as one with Qt's own window options (-platform ...), which only QApplication
// takes out, is left to the parse after it.
std::optional<int> AnswerWithoutDisplay(int& argc, char** argv) {
    QCoreApplication app(argc, argv);
    SetNameAndVersion();
    QCommandLineParser parser;
    Describe(parser);
    if (!parser.parse(QCoreApplication::arguments())) return std::nullopt;
    if (parser.isSet("version")) {
        std::printf("rastrel %s\n", rastrel::kVersion);
        return 0;
    }
    if (parser.isSet("help")) {
        std::fputs(qPrintable(parser.helpText()), stdout);
        return 0;
    }
    return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
    if (const std::optional<int> answered = AnswerWithoutDisplay(argc, argv)) return *answered;

    QApplication app(argc, argv);
    // Installed, the menu entry and the icon theme carry the program's icon.
    QGuiApplication::setDesktopFileName("rastrel");
    QApplication::setWindowIcon(QIcon::fromTheme("rastrel"));
    SetNameAndVersion();
    QCommandLineParser parser;
    Describe(parser);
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
