/*
 * Keeps a frame lined up with a sibling widget by filtering that widget's events. Moves, resizes,
 * shows, hides and focus changes all run Follow(), which works out place, visibility and stacking
 * afresh, so no state from earlier events can go stale.
 */
#include "view/FocusRing.h"

#include <QEvent>
#include <QPainter>

namespace rastrel::ui {

FocusRing::FocusRing(QWidget* target) : QWidget(target->parentWidget()), target_(target) {
    setObjectName(target->objectName() + "FocusRing");
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    target->installEventFilter(this);
    Follow();
}

void FocusRing::Follow() {
    // The pointer turns null once the target is destroyed, which can happen while the parent still
    // owns the ring.
    if (!target_) return;
    // A target of 100 x 50 at (10, 10) gives a ring of 106 x 56 at (7, 7).
    setGeometry(target_->geometry().adjusted(-kWidth, -kWidth, kWidth, kWidth));
    setVisible(target_->isVisible() && target_->hasFocus());
    stackUnder(target_);
}

bool FocusRing::eventFilter(QObject* watched, QEvent* event) {
    if (watched == target_) {
        switch (event->type()) {
            case QEvent::Move:
            case QEvent::Resize:
            case QEvent::Show:
            case QEvent::Hide:
            case QEvent::FocusIn:
            case QEvent::FocusOut:
                Follow();
                break;
            default:
                break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void FocusRing::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QColor colour = palette().color(QPalette::Highlight);
    const QRect all = rect();
    painter.fillRect(QRect(all.left(), all.top(), all.width(), kWidth), colour);
    // QRect::bottom() is the last row inside, hence the + 1: at height 56 it is 55, and the strip
    // covers rows 53 to 55.
    painter.fillRect(QRect(all.left(), all.bottom() - kWidth + 1, all.width(), kWidth), colour);
    painter.fillRect(QRect(all.left(), all.top(), kWidth, all.height()), colour);
    painter.fillRect(QRect(all.right() - kWidth + 1, all.top(), kWidth, all.height()), colour);
}

}  // namespace rastrel::ui
