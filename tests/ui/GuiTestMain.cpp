// The main of every window test: one QApplication on the offscreen platform,
// pinned to 96 DPI and a device pixel ratio of 1, on one 1920 x 1200 screen,
// so that layouts in points come out the same on every machine.

#include <QApplication>
#include <QFile>
#include <QFont>
#include <QTemporaryFile>

#include <gtest/gtest.h>

#include "ui/Appearance.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // The screen, described in a file the platform reads as it starts.
    QTemporaryFile screens;
    if (!screens.open()) return 1;
    screens.write(R"({"screens": [{"name": "test", "x": 0, "y": 0, "width": 1920, "height": 1200,)"
                  R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    screens.flush();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(screens.fileName()));
    qputenv("QT_FONT_DPI", "96");
    qputenv("QT_SCALE_FACTOR", "1");
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    QApplication app(argc, argv);
    QApplication::setApplicationName("Rastrel");
    rastrel::ui::ApplyAppearance(app);
    return RUN_ALL_TESTS();
}
