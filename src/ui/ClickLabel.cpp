/*
 * Emits clicked() when a left press is followed by a left release inside the label.
 */
#include "ui/ClickLabel.h"

#include <QMouseEvent>

namespace rastrel::ui {

void ClickLabel::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(event);
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    QLabel::mouseReleaseEvent(event);
    // Emitted last, so nothing here touches the label after directly connected slots run.
    if (click) emit clicked();
}

}  // namespace rastrel::ui
