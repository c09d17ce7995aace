// Typed text in the main window: the side panel shows it as plain text,
// exactly as typed; tooltips and the failure message show long values
// shortened and control characters escaped; message boxes stay on the
// screen and their OK button has no icon.

#include <QLabel>
#include <QMessageBox>
#include <QProxyStyle>
#include <QPushButton>
#include <QScreen>
#include <QStyleFactory>
#include <QTextDocument>

#include "frmDrawTestSupport.h"
#include "appearance/Appearance.h"

namespace rastrel::ui::testing {
namespace {

// What a tooltip shows, as plain text.
QString ShownTip(const QWidget* w) {
    if (!Qt::mightBeRichText(w->toolTip())) return w->toolTip();
    QTextDocument doc;
    doc.setHtml(w->toolTip());
    return doc.toPlainText();
}

TEST(MainWindowTypedText, ThePanelShowsMarkupAsTyped) {
    TestWindow t;
    t.params.X0 = VariantValue::Text("<b>7</b>");
    t.params.Y0 = VariantValue::Text("<font color=red>9</font>");
    t.params.X1 = VariantValue::Text("<i>1</i>");
    t.params.LineAlgo = "<u>DDA</u>";
    struct Case {
        const char* label;
        const char* text;
    };
    t.LineMode();
    for (const Case& c : {Case{"lblX0Y0", "(<b>7</b>,<font color=red>9</font>)"},
                          Case{"lblX1Y1", "(<i>1</i>,100)"}, Case{"lblLineAlgo", "<u>DDA</u>"},
                          Case{"lblCentre", "(<b>7</b>,<font color=red>9</font>)"}}) {
        if (c.label == std::string("lblCentre")) t.Click("optCircle");
        SCOPED_TRACE(c.label);
        auto* label = t.Find<QLabel>(c.label);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->textFormat(), Qt::PlainText);
        EXPECT_EQ(label->text(), c.text);
        EXPECT_EQ(ShownTip(label), c.text);
    }
}

TEST(MainWindowTypedText, TooltipsShortenLongValuesAndEscapeControlCharacters) {
    TestWindow t;
    const QString longX(131031, '7');
    t.params.X0 = VariantValue::Text(longX.toStdString());
    t.params.Y0 = VariantValue::Text("\x1b[31m5\n");
    t.Click("optLine");
    t.Click("optCircle");
    auto* centre = t.Find<QLabel>("lblCentre");
    EXPECT_EQ(centre->text(), "(" + longX + ",\x1b[31m5\n)");  // the label shows it whole
    EXPECT_EQ(ShownTip(centre), "(" + QString(32, '7') + "... (131031 characters),\\x1b[31m5\\n)");
    t.LineMode();
    EXPECT_EQ(ShownTip(t.Find("lblX0Y0")),
              "(" + QString(32, '7') + "... (131031 characters),\\x1b[31m5\\n)");
}

TEST(MainWindowTypedText, TheFailureMessageShortensTheValue) {
    TestWindow t;
    t.LineMode();
    t.params.X0 = VariantValue::Text("<b>" + std::string(131028, 'a'));
    t.Click("cmdDrawLine");
    ASSERT_EQ(t.fake->failures.size(), 1u);
    EXPECT_EQ(t.fake->failures[0], "Drawing the line stopped:\nX0 '<b>" + QString(29, 'a') +
                                       "... (131031 characters)' is not a number.");
}

// A style that gives the standard buttons of dialogs their icons, as some
// desktops do; the application's own style comes back afterwards.
class ButtonIconsStyle : public QProxyStyle {
  public:
    ButtonIconsStyle() : QProxyStyle(QStyleFactory::create("Fusion")) {}
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons) return 1;
        return QProxyStyle::styleHint(hint, option, widget, data);
    }
};

struct BoxSeen {
    QString name, text;
    Qt::TextFormat format = Qt::AutoText;
    bool okHasIcon = true;
    QRect frame;
};

TEST(MainWindowTypedText, MessageBoxesShowPlainTextOnTheScreenWithNoIconOnOk) {
    QApplication::setStyle(new ButtonIconsStyle);
    {
        TestWindow t(true);
        ASSERT_TRUE(QApplication::style()->styleHint(QStyle::SH_DialogButtonBox_ButtonsHaveIcons));
        std::vector<BoxSeen> boxes;
        ModalCloser closer([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            if (!box) return modal->close(), void();
            QTest::qWait(20);  // laid out and placed
            boxes.push_back({box->objectName(), box->text(), box->textFormat(),
                             !box->button(QMessageBox::Ok)->icon().isNull(), box->frameGeometry()});
            box->close();
        });
        t.LineMode();
        t.params.X1 = VariantValue::Int16(10);
        t.params.Y1 = 20;  // slope 2: the warning
        t.Click("cmdDrawLine");
        // A long value with markup and line breaks: the failure.
        t.params.X0 = VariantValue::Text("<b>" + std::string(131028, '\n'));
        t.Click("cmdDrawLine");

        ASSERT_EQ(boxes.size(), 2u);
        EXPECT_EQ(boxes[0].name, "slopeWarning");
        EXPECT_EQ(boxes[1].name, "drawingFailure");
        EXPECT_EQ(boxes[1].text, "Drawing the line stopped:\nX0 '<b>" +
                                     QString("\\n").repeated(29) +
                                     "... (131031 characters)' is not a number.");
        const QRect screen = t.window->screen()->availableGeometry();
        for (const BoxSeen& b : boxes) {
            SCOPED_TRACE(b.name.toStdString());
            EXPECT_EQ(b.format, Qt::PlainText);
            EXPECT_FALSE(b.okHasIcon);
            EXPECT_TRUE(screen.contains(b.frame)) << b.frame.width() << " x " << b.frame.height();
        }
    }
    ApplyAppearance(*qApp);
}

}  // namespace
}  // namespace rastrel::ui::testing
