#include "widgets/ShownText.h"

#include <QTextDocument>

#include "model/ShownText.h"

namespace rastrel::ui {

QString ShownValue(const QString& value) {
    return QString::fromStdString(rastrel::ShortenForMessage(value.toStdString()));
}

QString PlainToolTip(const QString& text) {
    if (!Qt::mightBeRichText(text)) return text;
    return Qt::convertFromPlainText(text, Qt::WhiteSpaceNoWrap);
}

}  // namespace rastrel::ui
