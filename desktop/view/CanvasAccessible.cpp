#include "view/CanvasAccessible.h"

#include <QAccessibleWidget>
#include <QVariant>
#include <QWidget>

namespace rastrel::ui {
namespace {

constexpr const char* kDescribe = "rastrelDescribe";

using Describe = std::function<QString()>;

class CanvasAccessible final : public QAccessibleWidget {
  public:
    explicit CanvasAccessible(QWidget* w) : QAccessibleWidget(w, QAccessible::Canvas) {}

    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Description) return QAccessibleWidget::text(t);
        const QString own = widget()->accessibleDescription();
        if (!own.isEmpty()) return own;
        const QVariant describe = widget()->property(kDescribe);
        return describe.canConvert<Describe>() ? describe.value<Describe>()() : QString();
    }
};

QAccessibleInterface* CanvasFactory(const QString&, QObject* object) {
    if (!object || !object->isWidgetType() || !object->property(kDescribe).isValid()) return nullptr;
    return new CanvasAccessible(static_cast<QWidget*>(object));
}

}  // namespace

void DescribeCanvasOnDemand(QWidget* view, std::function<QString()> describe) {
    static const bool installed = [] {
        QAccessible::installFactory(CanvasFactory);
        return true;
    }();
    (void)installed;
    view->setProperty(kDescribe, QVariant::fromValue(Describe(std::move(describe))));
}

void TellDescriptionChanged(QWidget* view) {
    QAccessibleEvent changed(view, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
}

}  // namespace rastrel::ui
