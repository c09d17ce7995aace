#pragma once

#include <QLabel>

namespace rastrel::ui {

// A label whose text reaches assistive technologies as the eye sees it: it
// keeps its accessible name (its caption, "Score"), and its value, its text
// and, unless it has one of its own, its description are the text it shows
// ("7 of 9 right"). SetLiveText tells them of each change, so that a screen
// reader reads it out.
class LiveLabel : public QLabel {
    Q_OBJECT
  public:
    explicit LiveLabel(QWidget* parent = nullptr);
    void SetLiveText(const QString& text);
};

}  // namespace rastrel::ui
