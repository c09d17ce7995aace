/*
 * Fills in missing accessible names in two passes over a widget tree: first from the labels that
 * have a buddy, then from the captions of buttons and group boxes. The order gives a label
 * precedence over the control's own caption.
 */
#include "widgets/AccessibleNames.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QWidget>

namespace rastrel::ui {

namespace {

QString Readable(QString caption) {
    // "&&" stands for a shown "&"; a single "&" marks the access key.
    caption.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    // Shown ampersands are parked as \x01 while the rest are removed: "&Save && Close:" ends up as
    // "Save & Close".
    caption.remove('&');
    caption.replace('\x01', '&');
    caption = caption.trimmed();
    while (caption.endsWith(':')) caption.chop(1);
    return caption.trimmed();
}

QString CaptionOf(const QWidget* w) {
    if (const auto* b = qobject_cast<const QAbstractButton*>(w)) return b->text();
    if (const auto* g = qobject_cast<const QGroupBox*>(w)) return g->title();
    return {};
}

}  // namespace

void NameControls(QWidget* root, std::initializer_list<LabelFor> labels) {
    for (const LabelFor& pair : labels) {
        auto* label = root->findChild<QLabel*>(QString::fromLatin1(pair.label));
        auto* control = root->findChild<QWidget*>(QString::fromLatin1(pair.control));
        if (label && control) label->setBuddy(control);
    }
    QList<QWidget*> all = root->findChildren<QWidget*>();
    // findChildren() leaves out the root itself, so it is added by hand.
    all.prepend(root);
    for (QLabel* label : root->findChildren<QLabel*>()) {
        QWidget* control = label->buddy();
        // If several labels share a buddy, the first one with a non-empty text names it.
        if (control && control->accessibleName().isEmpty())
            control->setAccessibleName(Readable(label->text()));
    }
    for (QWidget* w : all) {
        if (!w->accessibleName().isEmpty()) continue;
        const QString caption = Readable(CaptionOf(w));
        if (!caption.isEmpty()) w->setAccessibleName(caption);
    }
}

}  // namespace rastrel::ui
