#pragma once

#include <QPoint>
#include <QWidget>

namespace rastrel::ui {

// A straight horizontal line decoration (the separators, the width sample):
// it draws a stroke LineWidth pixels thick from one end point to the other,
// centred on their row, and lets the mouse through to what lies below.
class LineDecoration : public QWidget {
    Q_OBJECT
public:
    // Both ends in the parent's pixels, on one row.
    LineDecoration(QPoint from, QPoint to, QWidget* parent = nullptr);

    int LineWidth() const { return lineWidth_; }
    // Anything below 1 draws one pixel, as the thinnest line there is.
    void SetLineWidth(int pixels);
    // Draws the line `scale` times as long, as thick and as far from the
    // parent's corner (presenting); 1 as designed.
    void SetScale(double scale);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Place();

    QPoint from_, to_;
    int lineWidth_ = 1;
    double scale_ = 1.0;
};

}  // namespace rastrel::ui
