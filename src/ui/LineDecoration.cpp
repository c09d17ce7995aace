#include "ui/LineDecoration.h"

#include <algorithm>

#include <QPainter>

namespace rastrel::ui {

LineDecoration::LineDecoration(QPoint from, QPoint to, QWidget* parent)
    : QWidget(parent), from_(from), to_(to) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    Place();
}

void LineDecoration::SetLineWidth(int pixels) {
    lineWidth_ = pixels;
    Place();
    update();
}

void LineDecoration::Place() {
    const int thickness = std::max(lineWidth_, 1);
    const int left = std::min(from_.x(), to_.x());
    const int right = std::max(from_.x(), to_.x());
    // The stroke's middle row is the line's row; an even width gets the
    // extra row below it.
    setGeometry(left, from_.y() - (thickness - 1) / 2, right - left + 1, thickness);
}

void LineDecoration::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::WindowText));
}

}  // namespace rastrel::ui
