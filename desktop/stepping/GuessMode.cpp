/*
 * Holds a forward step back until the learner has guessed its pixel, then shows it with a verdict.
 * StepThrough calls in through three hooks: Ask decides whether the next step waits, the click
 * hook takes answers from the canvas, and Paint draws over the step. The state is an open question
 * or the mark of an answered one, never both, beside a score that lasts for one step mode. Answer
 * turns the question into a mark and sends StepThrough to the step, whose stepShown signal brings
 * the text up to date.
 */
#include "stepping/GuessMode.h"

#include <QAction>
#include <QBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <algorithm>

#include "inspect/Recording.h"
#include "inspect/StepTable.h"
#include "view/CanvasView.h"
#include "widgets/LiveLabel.h"
#include "widgets/MenuTable.h"
#include "view/OverlayStyle.h"
#include "stepping/StepThrough.h"
#include "stepping/StepsPanel.h"

namespace rastrel::ui {

namespace {

// Blue and vermilion stay apart with every common colour vision deficiency;
// the tick and the cross tell them apart without colour. High contrast has
// purer ones, each with a halo that stands out from it, and a sky blue apart
// from the deep blue of the step's candidates.
struct GuessColours {
    QColor ask, right, wrong;
};
GuessColours CurrentGuessColours() {
    if (CurrentOverlayStyle().highContrast)
        return {QColor(0, 200, 255), QColor(0, 200, 255), QColor(255, 60, 0)};
    return {QColor(0, 114, 178), QColor(0, 114, 178), QColor(213, 94, 0)};
}
// The usual colours are dark enough for a plain white halo; high contrast derives one from the
// colour itself.
QColor HaloUnder(const QColor& colour) {
    return CurrentOverlayStyle().highContrast ? HaloColour(colour) : QColor(Qt::white);
}

QString PointText(inspect::Px p) { return QStringLiteral("(%1, %2)").arg(p.x).arg(p.y); }

// A pixel's square in the view, at least 10 device pixels across at the
// usual overlay style on a screen of ratio 1.
QRectF MarkBox(const QPainter& painter, const ViewMapping& m, inspect::Px p) {
    // The mark is centred on the pixel's square but may be larger: a square 4 wide gets a box 10
    // wide where OverlaySize gives 10, so the mark stays readable at low magnification.
    const QRectF block = m.BlockOf(m.CartesianToPixel(p.x, p.y));
    const double side = std::max<double>(block.width(), OverlaySize(painter, 10));
    QRectF box(0, 0, side, side);
    box.moveCenter(block.center());
    return box;
}

// A stroke drawn twice: wide in its halo's colour beneath, then in its own,
// so that it shows on any pixel.
void Stroke(QPainter& painter, const QPainterPath& path, const QColor& colour, double width) {
    const double halo = OverlaySize(painter, 1);
    // The halo shows on both sides of the line, hence twice its width is added.
    painter.strokePath(path, QPen(HaloUnder(colour), width + 2 * halo, Qt::SolidLine, Qt::RoundCap,
                                  Qt::RoundJoin));
    painter.strokePath(path, QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

double MarkWidth(const QPainter& painter, const QRectF& box) {
    return std::max(OverlaySize(painter, 2), box.width() / 8);
}

void PaintTick(QPainter& painter, const QRectF& box, const QColor& colour) {
    const QRectF r = box.adjusted(box.width() * 0.15, box.height() * 0.15, -box.width() * 0.15,
                                  -box.height() * 0.15);
    QPainterPath tick;
    tick.moveTo(r.left(), r.top() + r.height() * 0.55);
    tick.lineTo(r.left() + r.width() * 0.38, r.bottom());
    tick.lineTo(r.right(), r.top());
    Stroke(painter, tick, colour, MarkWidth(painter, box));
}

void PaintCross(QPainter& painter, const QRectF& box, const QColor& colour) {
    const QRectF r = box.adjusted(box.width() * 0.2, box.height() * 0.2, -box.width() * 0.2,
                                  -box.height() * 0.2);
    QPainterPath cross;
    cross.moveTo(r.topLeft());
    cross.lineTo(r.bottomRight());
    cross.moveTo(r.topRight());
    cross.lineTo(r.bottomLeft());
    Stroke(painter, cross, colour, MarkWidth(painter, box));
}

}  // namespace

// Adds the menu entry and the panel row, then sets the hooks and signals of StepThrough. The hooks
// capture this, and StepThrough is the parent of this object.
GuessMode::GuessMode(StepThrough& stepping, CanvasView& view, QMenu& drawMenu)
    : QObject(&stepping), stepping_(stepping), view_(view) {
    action_ = AddMenuItems(
        &drawMenu, {{"mnuGuess", "&Guess", {QKeySequence(Qt::Key_G)}, nullptr, true, false}})[0];

    auto* row = new QWidget;
    row->setObjectName("guessRow");
    auto* column = new QVBoxLayout(row);
    column->setContentsMargins(0, 0, 0, 0);
    auto* line = new QHBoxLayout;
    column->addLayout(line);
    button_ = new QPushButton("&Guess", row);
    button_->setObjectName("cmdGuess");
    button_->setCheckable(true);
    button_->setAutoDefault(false);
    button_->setFocusPolicy(Qt::StrongFocus);
    button_->setAccessibleName("Guess the next pixel");
    scoreText_ = new LiveLabel(row);
    scoreText_->setObjectName("lblScore");
    scoreText_->setTextFormat(Qt::PlainText);
    scoreText_->setAccessibleName("Score");
    line->addWidget(button_);
    line->addWidget(scoreText_, 1);
    text_ = new LiveLabel(row);
    text_->setObjectName("lblGuess");
    text_->setTextFormat(Qt::PlainText);
    text_->setWordWrap(true);
    text_->setAccessibleName("Guess");
    column->addWidget(text_);
    stepping.Panel()->AddRow(row);
    // Puts the button after the last of the step buttons in the Tab order, if that button is
    // found.
    if (QWidget* last = stepping.Panel()->findChild<QWidget*>("cmdLastStep"))
        QWidget::setTabOrder(last, button_);

    // The action holds the state and the button mirrors it. A press on the button toggles the
    // action, which runs SetOn, which sets the button again; that ends there, because setting an
    // unchanged state emits no toggled signal.
    connect(action_, &QAction::toggled, this, &GuessMode::SetOn);
    connect(button_, &QPushButton::toggled, action_, &QAction::setChecked);

    stepping.holdNext = [this](std::size_t next) { return Ask(next); };
    stepping.takeClick = [this](QPoint pixel) {
        if (!question_) return false;
        // Clicks arrive as picture pixels but candidates are kept in Cartesian coordinates, so the
        // click is converted before the comparison.
        const QPoint c = view_.Mapping().PixelToCartesian(pixel);
        const inspect::Px p{c.x(), c.y()};
        const auto& candidates = question_->candidates.candidates;
        if (std::find(candidates.begin(), candidates.end(), p) != candidates.end()) Answer(p);
        return true;  // while asked, a click elsewhere goes nowhere
    };
    stepping.paintOver = [this](QPainter& painter, const ViewMapping& m, const QRect&) {
        Paint(painter, m);
    };
    // StepThrough emits this before the first stepShown, whose handler refreshes the text, so
    // nothing is shown here.
    connect(&stepping, &StepThrough::started, this, [this] {
        score_.Reset();
        question_.reset();
        mark_.reset();
    });
    // Whatever step is shown, by a jump too, closes the open question without scoring it. A mark
    // survives only on its own step, which lets the one Answer has just set through.
    connect(&stepping, &StepThrough::stepShown, this, [this](std::size_t k) {
        question_.reset();
        if (mark_ && mark_->step != k) mark_.reset();
        ShowText();
    });
    connect(&stepping, &StepThrough::left, this, [this] {
        question_.reset();
        mark_.reset();
        ShowText();
    });
    view_.installEventFilter(this);  // after the step mode's, so it sees the keys first
    ShowText();
}

bool GuessMode::On() const { return action_->isChecked(); }

std::optional<std::size_t> GuessMode::Asked() const {
    return question_ ? std::optional(question_->step) : std::nullopt;
}

// Switching off drops the question and the mark but keeps the score, so switching on again in the
// same step mode counts on from it.
void GuessMode::SetOn(bool on) {
    button_->setChecked(on);
    if (!on) {
        Close();
        mark_.reset();
    }
    ShowText();
    view_.UpdatePicture();
}

// True tells StepThrough::Next to stay where it is; false lets it show the step at once.
bool GuessMode::Ask(std::size_t next) {
    const inspect::Recording* rec = stepping_.Recorded();
    if (!On() || !rec) return false;
    // Pressing Next again while the question is open keeps the question and the pixel already
    // picked.
    if (question_ && question_->step == next) return true;  // still waiting for the answer
    inspect::Candidates c = inspect::CandidatesOf(*rec, next);
    // Fewer than two candidates leave nothing to guess. ShowText relies on this check when it
    // names the first two.
    if (c.kind == inspect::Candidates::Kind::None || c.candidates.size() < 2) return false;
    question_ = Question{next, std::move(c), std::nullopt};
    mark_.reset();
    BringIntoSight(question_->candidates.candidates);
    ShowText();
    view_.setFocus(Qt::OtherFocusReason);  // the question is answered on the canvas
    view_.UpdatePicture();
    return true;
}

void GuessMode::Close() { question_.reset(); }

// Needs at least one pixel, since it reads the front one; Ask passes two or more.
void GuessMode::BringIntoSight(const std::vector<inspect::Px>& pixels) {
    const ViewMapping m = view_.Mapping();
    const QRect sight(QPoint(0, 0), view_.ViewSize());
    QRect all;
    for (const inspect::Px p : pixels) all |= m.BlockOf(m.CartesianToPixel(p.x, p.y));
    if (sight.contains(all)) return;
    const QPoint first = m.CartesianToPixel(pixels.front().x, pixels.front().y);
    // Half a pixel is added to aim at the middle of the square: pixel (3, 4) is centred on (3.5,
    // 4.5).
    view_.CentreOn(QPointF(first) + QPointF(0.5, 0.5));
}

// Takes the guess by value, because the keyboard path passes an element of the question that is
// reset below.
void GuessMode::Answer(inspect::Px guess) {
    if (!question_) return;
    const std::size_t step = question_->step;
    const inspect::Verdict verdict = inspect::Judge(question_->candidates, guess);
    score_.Add(verdict);
    // The mark is set and the question closed before GoTo, because stepShown fires inside that
    // call and its handler keeps a mark only if it carries the step shown. GoTo also passes by the
    // hold hook, so the same step is not asked about again.
    mark_ = Mark{step, guess, verdict};
    question_.reset();
    stepping_.GoTo(step);
}

// Needs an open question, which eventFilter has checked. It picks by Cartesian y, so with
// candidates (5, 3) and (5, 4) Up picks the second and Down the first; the first one wins a tie.
// Nothing is answered until Enter.
void GuessMode::Pick(bool upper) {
    const auto& candidates = question_->candidates.candidates;
    std::size_t best = 0;
    for (std::size_t i = 1; i < candidates.size(); ++i)
        if (upper ? candidates[i].y > candidates[best].y : candidates[i].y < candidates[best].y)
            best = i;
    question_->picked = best;
    ShowText();  // says which pixel is picked
    view_.UpdatePicture();
}

// The open question goes before the mark, and the hint to step on comes only when there is
// neither. The labels are filled even when they are about to be hidden, so no old text is left in
// them.
void GuessMode::ShowText() {
    const bool on = On();
    const QString score = on ? QString::fromStdString(score_.Text()) : QString();
    scoreText_->SetLiveText(score);
    QString text;
    if (question_ && question_->picked) {
        text = QStringLiteral("You picked %1. Press Enter to answer, or Up or Down to change.")
                   .arg(PointText(question_->candidates.candidates[*question_->picked]));
    } else if (question_) {
        const auto& c = question_->candidates.candidates;
        text = QStringLiteral(
                   "Which pixel does step %1 plot, %2 or %3? Click it on the canvas, or "
                   "press Up or Down and Enter.")
                   .arg(question_->step)
                   .arg(PointText(c[0]), PointText(c[1]));
    } else if (mark_) {
        text = QStringLiteral("Your guess %1 was ").arg(PointText(mark_->guess)) +
               QString::fromStdString(mark_->verdict.text) + '.';
    } else if (on && stepping_.Active()) {
        text = QStringLiteral("Step on to guess the next pixel.");
    }
    text_->SetLiveText(text);
    text_->setVisible(on);
    scoreText_->setVisible(on);
    // Without a step mode there is no recording to describe. Within one, StepThrough sets its
    // plain description before it emits stepShown, so the fuller one built here replaces it.
    if (!stepping_.Active()) return;
    // The canvas describes the step shown, the score, and then the question
    // (with the pixel picked) or the verdict: a screen reader on the canvas
    // reads each change there.
    QString description = QString::fromStdString(
        inspect::StepDescription(*stepping_.Recorded(), stepping_.Current()));
    if (on) description += QStringLiteral("\nScore: ") + score;
    if (question_ || mark_) description += QStringLiteral("\n") + text;
    view_.setAccessibleDescription(description);
}

// Runs after PaintStep in the same overlay, so the frames and marks lie on top of what the step
// itself shows.
void GuessMode::Paint(QPainter& painter, const ViewMapping& m) const {
    painter.setRenderHint(QPainter::Antialiasing, true);
    const GuessColours colours = CurrentGuessColours();
    if (question_) {
        const auto& candidates = question_->candidates.candidates;
        const double inset = OverlaySize(painter, 1);
        for (std::size_t i = 0; i < candidates.size(); ++i) {
            const QRectF box =
                MarkBox(painter, m, candidates[i]).adjusted(inset, inset, -inset, -inset);
            // While nothing is picked the optional is empty and equals no index, so every frame is
            // dashed.
            const bool picked = question_->picked == i;
            // The candidate under the keyboard: a solid, wider frame; the others dashed.
            painter.setBrush(Qt::NoBrush);
            // The halo pen is solid and wider than the frame over it, 5 against 3 when picked and
            // 3 against 2 otherwise, so it also fills the gaps between the dashes.
            painter.setPen(QPen(HaloUnder(colours.ask), OverlaySize(painter, picked ? 5 : 3)));
            painter.drawRect(box);
            painter.setPen(QPen(colours.ask, OverlaySize(painter, picked ? 3 : 2),
                                picked ? Qt::SolidLine : Qt::DashLine));
            painter.drawRect(box);
        }
    } else if (mark_ && mark_->step == stepping_.Current()) {
        const QRectF box = MarkBox(painter, m, mark_->guess);
        if (mark_->verdict.right)
            PaintTick(painter, box, colours.right);
        else
            PaintCross(painter, box, colours.wrong);
    }
    painter.setRenderHint(QPainter::Antialiasing, false);
}

// Qt calls the filter installed last first, so this one sees a key before StepThrough does. True
// keeps the key from StepThrough and the view; false passes it on, so Left, Right and Escape still
// work while a question is open.
bool GuessMode::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &view_ || !question_ || event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
    switch (key->key()) {
        case Qt::Key_Up:
            Pick(true);
            return true;
        case Qt::Key_Down:
            Pick(false);
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Enter with nothing picked is swallowed and the question stays open.
            if (question_->picked) Answer(question_->candidates.candidates[*question_->picked]);
            return true;
        default:
            return false;
    }
}

}  // namespace rastrel::ui
