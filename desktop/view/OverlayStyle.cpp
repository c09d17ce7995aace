/*
 * Holds one overlay style for the whole process, with its notifier, both created on first use.
 * SetOverlayStyle stores the style before it emits, so a slot that asks for sizes or colours gets
 * the new ones.
 */
#include "view/OverlayStyle.h"

#include <QApplication>
#include <QPaintDevice>
#include <QPainter>

namespace rastrel::ui {

QFont ScaledFont(double scale) {
    QFont font = QApplication::font();
    font.setPointSizeF(font.pointSizeF() * scale);
    return font;
}

namespace {

OverlayStyle& Current() {
    static OverlayStyle style;
    return style;
}

bool IsLight(const QColor& c) {
    // The same weighting as a grey level of 128 or more: yellow (255, 255, 0) gives 225,930 and
    // counts as light, blue (0, 70, 255) gives 70,160 and counts as dark.
    return c.red() * 299 + c.green() * 587 + c.blue() * 114 >= 128'000;
}

}  // namespace

const OverlayStyle& CurrentOverlayStyle() { return Current(); }

void SetOverlayStyle(const OverlayStyle& style) {
    // Setting an equal style emits nothing.
    if (Current() == style) return;
    Current() = style;
    emit OverlayStyleChanges().changed();
}

OverlayStyleSignals& OverlayStyleChanges() {
    static OverlayStyleSignals notifier;
    return notifier;
}

OverlayColours CurrentOverlayColours() {
    if (Current().highContrast)
        return {QColor(255, 255, 0), QColor(0, 70, 255), QColor(255, 255, 255),
                QColor(255, 255, 255), QColor(0, 0, 0)};
    return {QColor(255, 190, 0), QColor(230, 0, 200), QColor(0, 150, 60),
            QColor(255, 255, 255, 225), QColor(0, 0, 0)};
}

double OverlaySize(const QPainter& painter, double base) {
    const QPaintDevice* device = painter.device();
    const double ratio = device ? device->devicePixelRatioF() : 1.0;
    // A base of 2 at scale 2 on a device of ratio 1.5 gives 6.
    return base * Current().scale * ratio;
}

QColor HaloColour(const QColor& colour) {
    return IsLight(colour) ? QColor(0, 0, 0) : QColor(255, 255, 255);
}

}  // namespace rastrel::ui
