#pragma once

#include <QLabel>

#include "widgets/ClickTracker.h"

namespace rastrel::ui {

// A label with a Click event: a left-button press and release on it.
class ClickLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

    // Shows a value as plain text, exactly as typed. A value too long for the
    // label at the window's font is shown in a smaller font (down to a
    // floor), so that it can still be read whole. The tooltip shows
    // `tooltip` literally; the one-argument form shows the value there as
    // messages show values (shortened and escaped).
    void SetValue(const QString& text, const QString& tooltip);
    void SetValue(const QString& text);
    // Chooses the font again for the text shown, after the label's size or
    // its parent's font has changed.
    void FitFont();

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    ClickTracker click_;
};

}  // namespace rastrel::ui
