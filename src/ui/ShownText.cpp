/*
 * Prepares text for messages and tooltips. ShownValue counts and cuts whole code points first and
 * escapes afterwards, so neither a surrogate pair nor an escape sequence is split.
 */
#include "ui/ShownText.h"

#include <QTextDocument>

namespace rastrel::ui {

namespace {

// A value of 40 code points is shown whole; one of 41 is cut to 32 and ends in "... (41
// characters)".
constexpr qsizetype kLongestWhole = 40;
constexpr qsizetype kShownPrefix = 32;

void AppendEscaped(QString& out, char32_t c) {
    switch (c) {
        case U'\t':
            out += QStringLiteral("\\t");
            return;
        case U'\n':
            out += QStringLiteral("\\n");
            return;
        case U'\r':
            out += QStringLiteral("\\r");
            return;
        default:
            break;
    }
    // Two hex digits are enough, as the highest code escaped here is 0x9f.
    if (c < 0x20 || (c >= 0x7f && c <= 0x9f))
        out += QStringLiteral("\\x%1").arg(static_cast<uint>(c), 2, 16, QLatin1Char('0'));
    else
        out += QString::fromUcs4(&c, 1);
}

}  // namespace

QString ShownValue(const QString& value) {
    // toUcs4 turns a lone surrogate into U+FFFD, one code point as typed.
    const QList<uint> points = value.toUcs4();
    const qsizetype length = points.size();
    const qsizetype shown = length > kLongestWhole ? kShownPrefix : length;
    QString out;
    for (qsizetype i = 0; i < shown; ++i) AppendEscaped(out, static_cast<char32_t>(points[i]));
    if (shown < length) out += QStringLiteral("... (%1 characters)").arg(length);
    return out;
}

QString PlainToolTip(const QString& text) {
    // Text that Qt would show as plain anyway is returned untouched.
    if (!Qt::mightBeRichText(text)) return text;
    return Qt::convertFromPlainText(text, Qt::WhiteSpaceNoWrap);
}

}  // namespace rastrel::ui
