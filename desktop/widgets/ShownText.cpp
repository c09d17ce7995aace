#include "widgets/ShownText.h"

#include <QTextDocument>
#include <string>

#include "model/ShownText.h"

namespace rastrel::ui {
namespace {

void AppendUtf8(std::string& out, char32_t c) {
    const auto byte = [&out](char32_t b) { out += static_cast<char>(b); };
    if (c < 0x80) {
        byte(c);
    } else if (c < 0x800) {
        byte(0xC0 | (c >> 6)), byte(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        byte(0xE0 | (c >> 12)), byte(0x80 | ((c >> 6) & 0x3F)), byte(0x80 | (c & 0x3F));
    } else {
        byte(0xF0 | (c >> 18)), byte(0x80 | ((c >> 12) & 0x3F)), byte(0x80 | ((c >> 6) & 0x3F)),
            byte(0x80 | (c & 0x3F));
    }
}

// The text in UTF-8, but for a lone surrogate, which UTF-8 cannot hold and
// QString::toStdString would turn into another character: it is written in
// the three bytes of its code, which the shown-text rule shows as "\ud800".
std::string Utf8KeepingLoneSurrogates(const QString& value) {
    std::string out;
    out.reserve(static_cast<std::size_t>(value.size()));
    for (qsizetype i = 0; i < value.size(); ++i) {
        const char16_t unit = value[i].unicode();
        if (QChar::isHighSurrogate(unit) && i + 1 < value.size() &&
            value[i + 1].isLowSurrogate()) {
            AppendUtf8(out, QChar::surrogateToUcs4(unit, value[i + 1].unicode()));
            ++i;
        } else {
            AppendUtf8(out, unit);
        }
    }
    return out;
}

}  // namespace

QString ShownValue(const QString& value) {
    return QString::fromStdString(rastrel::ShortenForMessage(Utf8KeepingLoneSurrogates(value)));
}

QString PlainToolTip(const QString& text) {
    if (!Qt::mightBeRichText(text)) return text;
    return Qt::convertFromPlainText(text, Qt::WhiteSpaceNoWrap);
}

}  // namespace rastrel::ui
