/*
 * A widget that shows one colour and can be pressed like a button by mouse, keyboard or assistive
 * technology. All three ways end in the same clicked signal, and the swatch does not change its
 * colour itself: the owner does that through SetColour(). The accessible interface reads the
 * colour from the widget on each request, so it keeps no copy that could fall behind.
 */
#include "widgets/ColourSwatch.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

#include "widgets/OwnAccessible.h"

namespace rastrel::ui {

namespace {

// A button that says its colour; a press clicks it once the bridge that
// asked has its answer, since the click opens a modal colour chooser.
class SwatchAccessible final : public OwnAccessibleWidget {
  public:
    explicit SwatchAccessible(ColourSwatch* swatch)
        : OwnAccessibleWidget(swatch, QAccessible::Button) {}

    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Description) return OwnAccessibleWidget::text(t);
        const QColor c = static_cast<const ColourSwatch*>(widget())->Colour();
        return QStringLiteral("red %1, green %2, blue %3")
            .arg(c.red())
            .arg(c.green())
            .arg(c.blue());
    }
    QStringList actionNames() const override {
        // The press action goes ahead of those the base class offers.
        return QStringList{pressAction()} + OwnAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        if (action != pressAction()) return OwnAccessibleWidget::doAction(action);
        auto* swatch = static_cast<ColourSwatch*>(widget());
        // The swatch is also the context object, so Qt drops the queued call if the swatch is
        // destroyed before it runs.
        QMetaObject::invokeMethod(
            swatch, [swatch] { emit swatch->clicked(); }, Qt::QueuedConnection);
    }
    QStringList keyBindingsForAction(const QString& action) const override {
        if (action == pressAction()) return {QStringLiteral("Space")};
        return OwnAccessibleWidget::keyBindingsForAction(action);
    }
};

QAccessibleInterface* SwatchFactory(const QString&, QObject* object) {
    auto* swatch = qobject_cast<ColourSwatch*>(object);
    // Null for other objects lets Qt go on to its other factories.
    return swatch ? new SwatchAccessible(swatch) : nullptr;
}

}  // namespace

ColourSwatch::ColourSwatch(QColor colour, QWidget* parent) : QWidget(parent), colour_(colour) {
    // A static initialiser runs once per process, so further swatches do not install the factory
    // again.
    static const bool installed = [] {
        QAccessible::installFactory(SwatchFactory);
        return true;
    }();
    (void)installed;
    setFocusPolicy(Qt::StrongFocus);
}

void ColourSwatch::SetColour(QColor colour) {
    // Compared before the member is overwritten. Assistive technology is told only of a real
    // change, as a change of description, because that is where the colour is spelled out.
    const bool changed = colour != colour_;
    colour_ = colour;
    update();
    if (!changed) return;
    QAccessibleEvent told(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&told);
}

void ColourSwatch::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), colour_);
    painter.setPen(palette().color(QPalette::WindowText));
    // A one-pixel outline reaches one pixel past the rectangle's width and height: for a 20 x 20
    // swatch, the reduced 19 x 19 puts the lines on 0 and 19, both inside.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));  // the flat single-line border
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect().adjusted(2, 2, -2, -2);
        // Tells the style what lies behind the focus frame, so that it can pick a frame colour to
        // suit.
        focus.backgroundColor = colour_;
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

void ColourSwatch::mousePressEvent(QMouseEvent* event) {
    click_.Press(event);
    QWidget::mousePressEvent(event);
}

void ColourSwatch::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = click_.Release(event, rect());
    QWidget::mouseReleaseEvent(event);
    // The signal comes after the base class has finished with the release, since a slot may open a
    // modal dialog and return much later.
    if (click) emit clicked();
}

void ColourSwatch::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    // The keypad flag is masked out so that the keypad's Enter counts too. Holding a key down
    // gives one click, as repeats are passed on to the base class, and so are combinations such as
    // Ctrl+Space.
    if ((key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) &&
        !event->isAutoRepeat() && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        event->accept();
        emit clicked();
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace rastrel::ui
