// Rastrel: draws lines and circles pixel by pixel with the classic scan
// conversion algorithms, in one main window.

#include <QApplication>
#include <QIcon>

#include "model/DrawingParams.h"
#include "ui/Appearance.h"
#include "ui/frmDraw.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Installed, the menu entry and the icon theme carry the program's icon.
    QGuiApplication::setDesktopFileName("rastrel");
    QApplication::setWindowIcon(QIcon::fromTheme("rastrel"));
    rastrel::ui::ApplyAppearance(app);
    rastrel::DrawingParams params;  // the program's one set of drawing parameters
    frmDraw window(params);
    window.ShowMaximised();
    return QApplication::exec();
}
