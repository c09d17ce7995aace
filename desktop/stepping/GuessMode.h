#pragma once

#include <QObject>
#include <QRect>
#include <cstddef>
#include <optional>
#include <vector>

#include "inspect/Candidates.h"
#include "view/ViewMapping.h"

class QAction;
class QLabel;
class QMenu;
class QPainter;
class QPushButton;

namespace rastrel::ui {

class CanvasView;
class LiveLabel;
class StepThrough;

// The guess-the-next-pixel exercise of the step mode. With "&Guess" on (G,
// checkable, in the Draw menu and the steps panel), a step forward to a step
// that chooses between two pixels is held back: the two candidates are
// outlined on the canvas and the learner picks one, with a click on it or
// with Up and Down and Enter. Then the step is shown, the guess is marked
// right (a tick) or wrong (a cross), the panel says what value settled it,
// and the score ("7 of 9 right") counts on. Steps that choose nothing (the
// start point, a failing step) and jumps (First, Last, a row, a pixel) are
// shown without asking. A new step mode starts a new score.
class GuessMode : public QObject {
    Q_OBJECT
  public:
    GuessMode(StepThrough& stepping, CanvasView& view, QMenu& drawMenu);

    bool On() const;
    // The step asked about, while a question is open.
    std::optional<std::size_t> Asked() const;
    const inspect::GuessScore& Score() const { return score_; }
    QAction* Action() const { return action_; }
    // Answers the open question with a pixel; nothing when none is open.
    void Answer(inspect::Px guess);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void SetOn(bool on);
    bool Ask(std::size_t next);
    void Close();
    // Pans the view to the pixels when they are not all in sight.
    void BringIntoSight(const std::vector<inspect::Px>& pixels);
    void Pick(bool upper);
    void ShowText();
    void Paint(QPainter& painter, const ViewMapping& m) const;

    StepThrough& stepping_;
    CanvasView& view_;
    QAction* action_ = nullptr;
    QPushButton* button_ = nullptr;
    LiveLabel* scoreText_ = nullptr;
    LiveLabel* text_ = nullptr;
    struct Question {
        std::size_t step = 0;
        inspect::Candidates candidates;
        std::optional<std::size_t> picked;  // the candidate under the keyboard
    };
    std::optional<Question> question_;
    struct Mark {
        std::size_t step = 0;
        inspect::Px guess;
        inspect::Verdict verdict;
    };
    std::optional<Mark> mark_;  // the verdict on the step shown
    inspect::GuessScore score_;
};

}  // namespace rastrel::ui
