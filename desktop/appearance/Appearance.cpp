#include "appearance/Appearance.h"

#include <algorithm>

#include <QApplication>
#include <QFont>
#include <QProxyStyle>
#include <QScreen>
#include <QStyleOption>
#include <QStyleFactory>
#include <QWidget>

#include "widgets/Units.h"

namespace rastrel::ui {

namespace {

// Fusion with a smaller option-button indicator: the option buttons are
// designed 195 twips high (13 pixels at 96 DPI), where Fusion's 14-pixel
// circle would be cut, and the narrowest of them need the room that the
// smaller gap between circle and caption leaves.
class RastrelStyle : public QProxyStyle {
public:
    RastrelStyle() : QProxyStyle(QStyleFactory::create("Fusion")) {}

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        switch (metric) {
            case PM_ExclusiveIndicatorWidth:
            case PM_ExclusiveIndicatorHeight:
            case PM_IndicatorWidth:
            case PM_IndicatorHeight:
                if (const double dpi = Dpi(widget); dpi > 0)
                    return PointsToPixels(9.0 * FontScale(widget), dpi);  // 12 px at 96 DPI
                break;
            case PM_RadioButtonLabelSpacing:
            case PM_CheckBoxLabelSpacing:
                if (const double dpi = Dpi(widget); dpi > 0)
                    return PointsToPixels(3.0 * FontScale(widget), dpi);  // 4 px at 96 DPI
                break;
            default:
                break;
        }
        return QProxyStyle::pixelMetric(metric, option, widget);
    }

    // An option button takes a click anywhere on it, not only on its circle
    // and caption.
    QRect subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const override {
        if (element == SE_RadioButtonClickRect && option) return option->rect;
        return QProxyStyle::subElementRect(element, option, widget);
    }

private:
    // How much larger than the program's font the widget's font is: the
    // indicator grows with the text it goes with (presenting).
    static double FontScale(const QWidget* widget) {
        return widget ? std::max(1.0, widget->font().pointSizeF() / kFontPointSize) : 1.0;
    }
    // The logical DPI the metric is for; 0 when there is no screen to ask.
    static double Dpi(const QWidget* widget) {
        if (widget) return widget->logicalDpiX();
        if (const QScreen* screen = QGuiApplication::primaryScreen()) return screen->logicalDotsPerInchX();
        return 0;
    }
};

}  // namespace

void ApplyAppearance(QApplication& app) {
    app.setApplicationName("Rastrel");
    app.setStyle(new RastrelStyle);  // the application takes ownership
    QFont font("DejaVu Sans");
    font.setPointSizeF(kFontPointSize);
    app.setFont(font);
}

}  // namespace rastrel::ui
