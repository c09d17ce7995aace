#include "widgets/ColourSwatch.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace rastrel::ui {

ColourSwatch::ColourSwatch(QColor colour, QWidget* parent) : QWidget(parent), colour_(colour) {
    setFocusPolicy(Qt::StrongFocus);
}

void ColourSwatch::SetColour(QColor colour) {
    colour_ = colour;
    update();
}

void ColourSwatch::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), colour_);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));  // the flat single-line border
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect().adjusted(2, 2, -2, -2);
        focus.backgroundColor = colour_;
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

void ColourSwatch::mousePressEvent(QMouseEvent* event) {
    click_.Press(event);
    QWidget::mousePressEvent(event);
}

void ColourSwatch::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = click_.Release(event, rect());
    QWidget::mouseReleaseEvent(event);
    if (click) emit clicked();
}

void ColourSwatch::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if ((key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) &&
        !event->isAutoRepeat() && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        event->accept();
        emit clicked();
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace rastrel::ui
