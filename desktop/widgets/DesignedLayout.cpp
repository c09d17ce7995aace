/*
 * Turns designed twips into pixels and lets a caption that outgrew its box find room. Both
 * FitCaption overloads start from the geometry the control already has, so it must be placed and
 * have its final text and font first.
 */
#include "widgets/DesignedLayout.h"

#include <algorithm>

#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

#include "widgets/Units.h"

namespace rastrel::ui {

// Position and size are rounded separately. At 96 DPI 225 twips become 225 * 96 / 1440 = 15
// pixels.
QRect TwipsRect(const QWidget* widget, int left, int top, int width, int height) {
    const double dpiX = widget->logicalDpiX();
    const double dpiY = widget->logicalDpiY();
    return QRect(TwipsToPixels(left, dpiX), TwipsToPixels(top, dpiY), TwipsToPixels(width, dpiX),
                 TwipsToPixels(height, dpiY));
}

QPoint TwipsPoint(const QWidget* widget, int x, int y) {
    return QPoint(TwipsToPixels(x, widget->logicalDpiX()), TwipsToPixels(y, widget->logicalDpiY()));
}

void FitCaption(QRadioButton* button) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    QRect r = button->geometry();
    option.rect = QRect(QPoint(0, 0), r.size());
    const QStyle* style = button->style();
    const QRect contents = style->subElementRect(QStyle::SE_RadioButtonContents, &option, button);
    const QFontMetrics metrics = button->fontMetrics();
    const int needWidth = contents.left() + metrics.horizontalAdvance(button->text()) + 1;
    const int needHeight =
        std::max(style->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight, &option, button), metrics.height());
    // Two pixels stay free at the parent's right edge: in a parent 97 wide, a button at 8 may grow
    // to 87.
    const int room = button->parentWidget()->width() - 2 - r.left();
    if (needWidth > r.width()) r.setWidth(std::min(needWidth, room));
    if (needHeight > r.height()) {
        const int centre = r.top() + r.height() / 2;
        r.setTop(centre - needHeight / 2);
        // setTop moves the top edge alone, so the height has to be set again after it.
        r.setHeight(needHeight);
    }
    button->setGeometry(r);
}

void FitCaption(QLabel* label) {
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    const int need = label->fontMetrics().horizontalAdvance(label->text());
    QRect r = label->geometry();
    // The right edge stays put: a box at 8, 49 wide, that needs 52 moves its left edge to 57 - 52
    // = 5.
    if (need > r.width()) r.setLeft(std::max(2, r.right() + 1 - need));
    label->setGeometry(r);
}

}  // namespace rastrel::ui
