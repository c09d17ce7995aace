/*
 * Gives a label an accessible interface that reads its text live from the widget, and announces
 * each change of that text. The constructor registers the factory through which Qt obtains the
 * interface, and SetLiveText sends the events. A plain setText skips the events sent here.
 */
#include "widgets/LiveLabel.h"

#include <QAccessible>

#include "widgets/OwnAccessible.h"

namespace rastrel::ui {

namespace {

// A label read as static text with a text interface over what it shows; its
// selection is the label's own (a selectable label's).
class LiveLabelAccessible final : public OwnAccessibleWidget, public QAccessibleTextInterface {
  public:
    explicit LiveLabelAccessible(QLabel* label)
        : OwnAccessibleWidget(label, QAccessible::StaticText) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        // The cast picks out the text interface base of this object; without this case a client
        // asking for it would get the base class's answer.
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return OwnAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override {
        switch (t) {
            case QAccessible::Name:
                // A label with no name of its own is named by what it shows.
                return widget()->accessibleName().isEmpty() ? Shown() : widget()->accessibleName();
            case QAccessible::Value:
                return Shown();
            case QAccessible::Description:
                return widget()->accessibleDescription().isEmpty()
                           ? Shown()
                           : widget()->accessibleDescription();
            default:
                return OwnAccessibleWidget::text(t);
        }
    }

    // The text interface.
    QString text(int startOffset, int endOffset) const override {
        // endOffset is exclusive: 5 to 6 of "7 of 9 right" gives "9".
        return Shown().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(Shown().size()); }
    int selectionCount() const override { return Label()->hasSelectedText() ? 1 : 0; }
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
        // The offsets stay 0 and 0 for an index other than 0 or when nothing is selected.
        if (selectionIndex != 0 || !Label()->hasSelectedText()) return;
        *startOffset = Label()->selectionStart();
        *endOffset = *startOffset + static_cast<int>(Label()->selectedText().size());
    }
    void addSelection(int startOffset, int endOffset) override {
        setSelection(0, startOffset, endOffset);
    }
    void removeSelection(int) override { Label()->setSelection(0, 0); }
    void setSelection(int, int startOffset, int endOffset) override {
        // QLabel takes a start and a length, not an end. A label that the mouse cannot select in
        // ignores the request.
        if (Label()->textInteractionFlags() & Qt::TextSelectableByMouse)
            Label()->setSelection(startOffset, endOffset - startOffset);
    }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    // Where each character is drawn is the label's secret.
    QRect characterRect(int) const override { return {}; }
    // -1 says that no character was found at the point.
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = offset;
        return {};
    }

  private:
    // The cast holds because the constructor accepts nothing but a QLabel.
    QLabel* Label() const { return static_cast<QLabel*>(widget()); }
    QString Shown() const { return Label()->text(); }
};

QAccessibleInterface* LiveFactory(const QString&, QObject* object) {
    auto* label = qobject_cast<LiveLabel*>(object);
    // Null for other objects leaves them to the other factories.
    return label ? new LiveLabelAccessible(label) : nullptr;
}

}  // namespace

LiveLabel::LiveLabel(QWidget* parent) : QLabel(parent) {
    // A local static runs its initialiser once, so many labels still install one factory, and it
    // is in place before the first label can be asked for its interface.
    static const bool installed = [] {
        QAccessible::installFactory(LiveFactory);
        return true;
    }();
    (void)installed;
    setTextFormat(Qt::PlainText);
}

void LiveLabel::SetLiveText(const QString& text) {
    const QString before = this->text();
    // Setting the same text again stays silent, so a screen reader does not repeat it.
    if (before == text) return;
    setText(text);
    // A label whose text can be selected tells of the change itself (Qt's
    // text control does, as it takes the new text): once is enough.
    if (!(textInteractionFlags() & (Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard))) {
        QAccessibleTextUpdateEvent updated(this, 0, before, text);
        QAccessible::updateAccessibility(&updated);
    }
    // The description follows the shown text just when the label has none of its own, as in text()
    // above.
    if (accessibleDescription().isEmpty()) {
        QAccessibleEvent described(this, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&described);
    }
}

}  // namespace rastrel::ui
