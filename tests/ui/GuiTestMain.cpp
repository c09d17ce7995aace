// The main of every window test: one QApplication on the offscreen platform,
// pinned to 96 DPI and a device pixel ratio of 1, so that layouts in points
// come out the same on every machine.

#include <QApplication>
#include <QFont>

#include <gtest/gtest.h>

#include "ui/Appearance.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_FONT_DPI", "96");
    qputenv("QT_SCALE_FACTOR", "1");
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    QApplication app(argc, argv);
    QApplication::setApplicationName("Rastrel");
    rastrel::ui::ApplyAppearance(app);
    return RUN_ALL_TESTS();
}
