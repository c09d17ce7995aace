/*
 * Supplies screen extents in device pixels and the factory that gives the program's windows an
 * interface using them. InstallWindowAccessibles registers the factory once, however often it is
 * called.
 */
#include "widgets/OwnAccessible.h"

#include <QDialog>
#include <QScreen>
#include <QWidget>

namespace rastrel::ui {

QRect DeviceRectOnScreen(const QWidget& widget) {
    if (!widget.isVisible()) return {};
    const qreal ratio = widget.devicePixelRatioF();
    const QScreen* screen = widget.screen();
    const QPointF origin = screen ? QPointF(screen->geometry().topLeft()) : QPointF();
    // The distance from the screen's corner is scaled, not the corner: at ratio 2 on a screen
    // starting at 1920, a widget at 2020 lies at 1920 + 100 * 2 = 2120.
    const QPointF at = origin + (QPointF(widget.mapToGlobal(QPoint(0, 0))) - origin) * ratio;
    return {at.toPoint(), QSize(qRound(widget.width() * ratio), qRound(widget.height() * ratio))};
}

namespace {

// The classes of the program's windows, by the name the factory is asked
// with (their own, before any of Qt's).
QAccessibleInterface* WindowFactory(const QString& className, QObject* object) {
    // The widget test makes the cast below valid.
    if (!object || !object->isWidgetType()) return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (!widget->isWindow()) return nullptr;
    if (className == QLatin1String("frmDraw") ||
        className == QLatin1String("rastrel::ui::CompareWindow"))
        return new OwnAccessibleWidget(widget, QAccessible::Window);
    if (className == QLatin1String("frmInput") && qobject_cast<QDialog*>(widget))
        return new OwnAccessibleWidget(widget, QAccessible::Dialog);
    // Null passes the object on to the other factories.
    return nullptr;
}

}  // namespace

void InstallWindowAccessibles() {
    static const bool installed = [] {
        QAccessible::installFactory(WindowFactory);
        return true;
    }();
    (void)installed;
}

}  // namespace rastrel::ui
