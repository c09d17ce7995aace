#pragma once

#include <QMouseEvent>
#include <QRect>

namespace rastrel::ui {

// Tells a click apart from other mouse traffic on a widget: the left button
// pressed on it and released over it.
class ClickTracker {
public:
    void Press(const QMouseEvent* event) { pressed_ = event->button() == Qt::LeftButton; }
    // Whether this release ends a click on `area`.
    bool Release(const QMouseEvent* event, const QRect& area) {
        const bool click =
            pressed_ && event->button() == Qt::LeftButton && area.contains(event->position().toPoint());
        pressed_ = false;
        return click;
    }

private:
    bool pressed_ = false;
};

}  // namespace rastrel::ui
