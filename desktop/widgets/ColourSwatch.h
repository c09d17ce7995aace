#pragma once

#include <QColor>
#include <QWidget>

#include "widgets/ClickTracker.h"

namespace rastrel::ui {

// A colour swatch (picBG, picFG): a flat box filled with one colour, with a
// Click event. It takes the keyboard focus in its turn, and Space, Enter or
// Return on it click it. Assistive technologies see a button that tells its
// colour and can be pressed.
class ColourSwatch : public QWidget {
    Q_OBJECT
public:
    explicit ColourSwatch(QColor colour, QWidget* parent = nullptr);

    QColor Colour() const { return colour_; }
    void SetColour(QColor colour);

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QColor colour_;
    ClickTracker click_;
};

}  // namespace rastrel::ui
