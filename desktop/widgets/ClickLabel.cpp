/*
 * A label that shrinks its font until the text fits, and that turns a mouse press and release into
 * a clicked signal.
 */
#include "widgets/ClickLabel.h"

#include <QApplication>
#include <QMouseEvent>

#include "widgets/ShownText.h"

namespace rastrel::ui {

namespace {
constexpr double kSmallestPointSize = 5.0;
constexpr double kPointSizeStep = 0.5;
}  // namespace

void ClickLabel::SetValue(const QString& text) { SetValue(text, ShownValue(text)); }

void ClickLabel::SetValue(const QString& text, const QString& tooltip) {
    setTextFormat(Qt::PlainText);
    setText(text);
    setToolTip(PlainToolTip(tooltip));
    FitFont();
}

void ClickLabel::FitFont() {
    // Starts from the parent's font, not the label's own, which may already be reduced; so a
    // shorter text gets its full size back.
    QFont f = parentWidget() ? parentWidget()->font() : QApplication::font();
    const QRect room = contentsRect();
    const int flags = (wordWrap() ? Qt::TextWordWrap : Qt::TextSingleLine) | int(alignment());
    // From 6 points it tries 6 and 5.5, then settles on 5 without measuring, even if the text is
    // still too big.
    while (f.pointSizeF() - kPointSizeStep >= kSmallestPointSize) {
        const QRect need = QFontMetrics(f).boundingRect(room, flags, text());
        if (need.width() <= room.width() && need.height() <= room.height()) break;
        f.setPointSizeF(f.pointSizeF() - kPointSizeStep);
    }
    setFont(f);
}

void ClickLabel::mousePressEvent(QMouseEvent* event) {
    click_.Press(event);
    QLabel::mousePressEvent(event);
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = click_.Release(event, rect());
    QLabel::mouseReleaseEvent(event);
    // Emitted last, so nothing here touches the label after the slots have run.
    if (click) emit clicked();
}

}  // namespace rastrel::ui
