/*
 * Sizes the widget to the stroke itself, so painting just fills the whole rectangle; each setter
 * places it again before it repaints.
 */
#include "widgets/LineDecoration.h"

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

void LineDecoration::SetScale(double scale) {
    scale_ = scale;
    Place();
    update();
}

void LineDecoration::Place() {
    const auto scaled = [this](int v) { return qRound(v * scale_); };
    const int thickness = scaled(std::max(lineWidth_, 1));
    const int left = scaled(std::min(from_.x(), to_.x()));
    // The edge past the last pixel is scaled, then stepped back by one. Ends 8 and 104 at scale 2
    // give left 16 and right 105 * 2 - 1 = 209, which is 194 pixels, twice the designed 97.
    const int right = scaled(std::max(from_.x(), to_.x()) + 1) - 1;
    const int row = scaled(from_.y());
    // The stroke's middle row is the line's row; an even width gets the
    // extra row below it.
    setGeometry(left, row - (thickness - 1) / 2, right - left + 1, thickness);
}

void LineDecoration::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::WindowText));
}

}  // namespace rastrel::ui
