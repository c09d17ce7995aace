#pragma once

#include <QPointer>
#include <QWidget>

namespace rastrel::ui {

// Shows that a widget which draws no focus of its own (the canvas) has the
// keyboard focus: a ring in the highlight colour just outside its edges,
// painted on its parent, so that nothing of the widget itself is covered.
// The ring follows the widget's place and size and shows only while the
// widget has the focus.
class FocusRing : public QWidget {
    Q_OBJECT
  public:
    explicit FocusRing(QWidget* target);

    static constexpr int kWidth = 3;  // pixels

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    void Follow();

    QPointer<QWidget> target_;
};

}  // namespace rastrel::ui
