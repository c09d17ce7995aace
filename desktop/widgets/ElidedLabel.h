#pragma once

#include <QLabel>
#include <QString>

namespace rastrel::ui {

// A one-line label of plain text that shows as much of its text as its width
// holds, ending in an ellipsis when it is cut; the whole text is its tooltip.
// It never asks for more room than it is given.
class ElidedLabel : public QLabel {
    Q_OBJECT
  public:
    explicit ElidedLabel(QWidget* parent = nullptr);

    void SetFullText(const QString& text);
    const QString& FullText() const { return full_; }
    QSize minimumSizeHint() const override;

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    void Elide();

    QString full_;
};

}  // namespace rastrel::ui
