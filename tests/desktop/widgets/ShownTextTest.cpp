// How values read in messages and tooltips: shortened past 40 characters,
// control characters escaped, counted in code points; and tooltips that show
// text literally.

#include <gtest/gtest.h>

#include <QTextDocument>

#include "widgets/ShownText.h"

namespace rastrel::ui {
namespace {

QString Repeat(const QString& s, int times) { return s.repeated(times); }

TEST(ShownValue, ShortensPastFortyCharactersAndEscapesControlCharacters) {
    const QString emoji = QString::fromUcs4(U"\U0001F600", 1);  // two UTF-16 units, one character
    struct Case {
        QString value, shown;
    };
    const Case cases[] = {
        {"", ""},
        {"12.5", "12.5"},
        {Repeat("7", 40), Repeat("7", 40)},
        {Repeat("7", 41), Repeat("7", 32) + "... (41 characters)"},
        {Repeat("7", 131031), Repeat("7", 32) + "... (131031 characters)"},
        {"a\tb\nc\rd", "a\\tb\\nc\\rd"},
        {"\x1b[31m5", "\\x1b[31m5"},
        {QString(QChar(0)) + QChar(0x1f) + QChar(0x7f) + QChar(0x85) + QChar(0x9f) + QChar(0xa0),
         "\\x00\\x1f\\x7f\\u0085\\u009f" + QString(QChar(0xa0))},
        {"C:\\n <b>", "C:\\n <b>"},  // a typed backslash and tags stay as they are
        {Repeat(emoji, 40), Repeat(emoji, 40)},
        {Repeat(emoji, 41), Repeat(emoji, 32) + "... (41 characters)"},
        {Repeat("\n", 41), Repeat("\\n", 32) + "... (41 characters)"},
        {Repeat("x", 31) + "\x1b" + Repeat("y", 20), Repeat("x", 31) + "\\x1b... (52 characters)"},
        {Repeat("x", 32) + "\x1b" + Repeat("y", 20), Repeat("x", 32) + "... (53 characters)"},
        // What turns the text round, and lone surrogates, which QString holds.
        {"x" + QString(QChar(0x202e)), "x\\u202e"},
        {"7" + QString(QChar(0x2067)) + "abc" + QChar(0x200f), "7\\u2067abc\\u200f"},
        {QString(QChar(0xd800)), "\\ud800"},
        {"a" + QString(QChar(0xdc00)) + "b", "a\\udc00b"},
        {QString(QChar(0xdc00)) + QChar(0xd800), "\\udc00\\ud800"},  // low then high: no pair
        {emoji + QChar(0xd83d), emoji + "\\ud83d"},                       // a pair, then a lone half
        {Repeat(QString(QChar(0xd800)), 41), Repeat("\\ud800", 32) + "... (41 characters)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value.left(50).toStdString());
        EXPECT_EQ(ShownValue(c.value).toStdString(), c.shown.toStdString());
    }
}

TEST(PlainToolTip, ShowsTextThatLooksLikeMarkupLiterally) {
    for (const QString& text : {QString("(<b>7</b>,0)"), QString("<font color=red>9</font>"),
                                QString("(1,2)"), QString("a & b < c")}) {
        SCOPED_TRACE(text.toStdString());
        const QString tip = PlainToolTip(text);
        if (!Qt::mightBeRichText(tip)) {
            EXPECT_EQ(tip, text);  // shown as plain text as it is
            continue;
        }
        QTextDocument shown;
        shown.setHtml(tip);
        EXPECT_EQ(shown.toPlainText(), text);
    }
}

}  // namespace
}  // namespace rastrel::ui
