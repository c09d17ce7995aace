/*
 * Gives canvas views their own accessible interface, whose description is worked out when it is
 * read. The describing function travels as a dynamic property of the widget, so the interface
 * finds it without knowing who set it.
 */
#include "view/CanvasAccessible.h"

#include <QVariant>
#include <QWidget>

#include "view/CanvasView.h"
#include "widgets/OwnAccessible.h"

namespace rastrel::ui {
namespace {

constexpr const char* kDescribe = "rastrelDescribe";

using Describe = std::function<QString()>;

class CanvasAccessible final : public OwnAccessibleWidget {
  public:
    explicit CanvasAccessible(QWidget* w) : OwnAccessibleWidget(w, QAccessible::Canvas) {}

    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Description) return OwnAccessibleWidget::text(t);
        const QString own = widget()->accessibleDescription();
        if (!own.isEmpty()) return own;
        const QVariant describe = widget()->property(kDescribe);
        // Runs the function anew at each read and keeps no result, so the answer fits the drawing
        // of that moment.
        return describe.canConvert<Describe>() ? describe.value<Describe>()() : QString();
    }
};

QAccessibleInterface* CanvasFactory(const QString&, QObject* object) {
    auto* view = qobject_cast<CanvasView*>(object);
    // Null tells Qt that this factory does not handle the object.
    return view ? new CanvasAccessible(view) : nullptr;
}

}  // namespace

void InstallCanvasAccessible() {
    // The initialiser runs on the first call only, so later views install nothing again.
    static const bool installed = [] {
        QAccessible::installFactory(CanvasFactory);
        // The windows that hold a canvas read as windows too.
        InstallWindowAccessibles();
        return true;
    }();
    (void)installed;
}

void DescribeCanvasOnDemand(QWidget* view, std::function<QString()> describe) {
    view->setProperty(kDescribe, QVariant::fromValue(Describe(std::move(describe))));
}

void TellDescriptionChanged(QWidget* view) {
    // The event carries no text: a reader that hears it asks text() again.
    QAccessibleEvent changed(view, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
}

}  // namespace rastrel::ui
