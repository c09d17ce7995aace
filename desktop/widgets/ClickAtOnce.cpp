/*
 * Installs an event filter on buttons that answers their shortcut events with a direct click.
 */
#include "widgets/ClickAtOnce.h"

#include <QAbstractButton>
#include <QEvent>
#include <QShortcutEvent>
#include <QWidget>

namespace rastrel::ui {
namespace {

class AccessKeyClick : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* button = qobject_cast<QAbstractButton*>(watched);
        // The type test must come before the cast. A key shared by several buttons, or a disabled
        // button, is left to the usual handling.
        if (!button || event->type() != QEvent::Shortcut ||
            static_cast<QShortcutEvent*>(event)->isAmbiguous() || !button->isEnabled())
            return QObject::eventFilter(watched, event);
        // As the button does on its key, less the delay: the focus, then the click.
        if (button->focusPolicy() != Qt::NoFocus) button->setFocus(Qt::ShortcutFocusReason);
        button->click();
        // Stops the event here, so the button does not handle the key a second time.
        return true;
    }
};

}  // namespace

void ClickAtOnce(QWidget& root) {
    auto* filter = new AccessKeyClick(&root);
    // Covers just the buttons that exist now; one added later needs another call. The root owns
    // the filter.
    for (QAbstractButton* button : root.findChildren<QAbstractButton*>())
        button->installEventFilter(filter);
}

}  // namespace rastrel::ui
