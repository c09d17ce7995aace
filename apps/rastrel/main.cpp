// Rastrel: draws lines and circles pixel by pixel with the classic scan
// conversion algorithms, in one main window.

#include <QApplication>

#include "model/DrawingParams.h"
#include "ui/Appearance.h"
#include "ui/frmDraw.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    rastrel::ui::ApplyAppearance(app);
    rastrel::DrawingParams params;  // the program's one set of drawing parameters
    frmDraw window(params);
    window.ShowMaximised();
    return QApplication::exec();
}
