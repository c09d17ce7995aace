/*
 * Keeps the whole text in full_ and hands QLabel a cut copy, worked out again from full_ whenever
 * the text or the width changes, so a label that widens regains its lost characters.
 */
#include "widgets/ElidedLabel.h"

#include <QFontMetrics>
#include <QResizeEvent>

#include "widgets/ShownText.h"

namespace rastrel::ui {

ElidedLabel::ElidedLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
}

void ElidedLabel::SetFullText(const QString& text) {
    full_ = text;
    setToolTip(text.isEmpty() ? QString() : PlainToolTip(text));
    Elide();
}

// A zero width lets a layout squeeze the label.
QSize ElidedLabel::minimumSizeHint() const { return {0, QLabel::minimumSizeHint().height()}; }

void ElidedLabel::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    Elide();
}

void ElidedLabel::Elide() {
    setText(fontMetrics().elidedText(full_, Qt::ElideRight, contentsRect().width()));
}

}  // namespace rastrel::ui
