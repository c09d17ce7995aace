// The main of every window test: one QApplication on the offscreen platform,
// pinned to 96 DPI and a device pixel ratio of 1, on one 1920 x 1200 screen,
// so that layouts in points come out the same on every machine. Built with
// RASTREL_TEST_RATIO set to 2, the screen has twice the device pixels in each
// direction and a device pixel ratio of 2: the same 1920 x 1200 in points.
// Built with RASTREL_TEST_SMALL_SCREENS, smaller screens stand to its right.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFont>
#include <QTemporaryFile>

#include "appearance/Appearance.h"

#ifndef RASTREL_TEST_RATIO
#define RASTREL_TEST_RATIO 1
#endif

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // The screen, described in a file the platform reads as it starts.
    QTemporaryFile screens;
    if (!screens.open()) return 1;
    constexpr int ratio = RASTREL_TEST_RATIO;
    const auto screen = [](const char* name, int x, int width, int height) {
        return QStringLiteral(R"({"name": "%1", "x": %2, "y": 0, "width": %3, "height": %4,)"
                              R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1})")
            .arg(QLatin1String(name))
            .arg(x)
            .arg(width)
            .arg(height);
    };
    QString list = screen("test", 0, 1920 * ratio, 1200 * ratio);
#ifdef RASTREL_TEST_SMALL_SCREENS
    // Common projector sizes beside it, the main screen staying first.
    list += ", " + screen("1024x768", 1920, 1024, 768) + ", " +
            screen("1280x800", 2944, 1280, 800) + ", " + screen("1366x768", 4224, 1366, 768) +
            ", " + screen("1920x1080", 5590, 1920, 1080);
#endif
    screens.write(QStringLiteral(R"({"screens": [%1]})").arg(list).toUtf8());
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
