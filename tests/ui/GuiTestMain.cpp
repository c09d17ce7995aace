// The main of every window test: one QApplication on the offscreen platform,
// pinned to 96 DPI and a device pixel ratio of 1, on one 1920 x 1200 screen,
// so that layouts in points come out the same on every machine. Built with
// RASTREL_TEST_RATIO set to 2, the screen has twice the device pixels in each
// direction and a device pixel ratio of 2: the same 1920 x 1200 in points.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFont>
#include <QTemporaryFile>

#include "ui/Appearance.h"

#ifndef RASTREL_TEST_RATIO
#define RASTREL_TEST_RATIO 1
#endif

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // The screen, described in a file the platform reads as it starts.
    QTemporaryFile screens;
    if (!screens.open()) return 1;
    constexpr int ratio = RASTREL_TEST_RATIO;
    screens.write(
        QStringLiteral(R"({"screens": [{"name": "test", "x": 0, "y": 0, "width": %1, "height": %2,)"
                       R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
            .arg(1920 * ratio)
            .arg(1200 * ratio)
            .toUtf8());
    screens.flush();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(screens.fileName()));
    qputenv("QT_FONT_DPI", "96");
    qputenv("QT_SCALE_FACTOR", QByteArray::number(ratio));
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    QApplication app(argc, argv);
    QApplication::setApplicationName("Rastrel");
    rastrel::ui::ApplyAppearance(app);
    return RUN_ALL_TESTS();
}
