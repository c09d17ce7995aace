#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "inspect/Recording.h"

namespace rastrel::inspect {

// What a step chose between, in Cartesian pixels, for overlays and the guess
// exercise. The start point (step 0) and a failing step have no candidates.
struct Candidates {
    enum class Kind {
        None,      // no choice was made in this step
        Decision,  // Bresenham: a decision value picked one of two rows
        Rounded,   // Simple, DDA: the exact y rounded to a row
        Circle,    // midpoint circle: a decision value picked E or SE
    };
    Kind kind = Kind::None;
    // The two pixels the step chose between: for a line the lower row first
    // (Bresenham: the row kept, then the row above; Simple and DDA: the
    // rows below and above the exact y, floor(y) and floor(y) + 1); for the
    // circle the point to the east of the last one, then the one south-east.
    std::vector<Px> candidates;
    Px chosen;            // the rasteriser's own pixel of the step
    double decision = 0;  // the decision value tested (Decision, Circle)
    double exactY = 0;    // the unrounded y (Rounded)
    std::string choice;   // "E", "NE" (line), "E", "SE" (circle), "rounded" (Rounded)
    // The circle: the computed octant point (the first image) and its seven
    // other images, in plotting order.
    std::optional<Px> octantPoint;
    std::vector<Px> images;
};

Candidates CandidatesOf(const Recording& recording, std::size_t step);

// The label the views put beside the chosen pixel, so that every front end
// shows the same text: "y = 1.5 → 2" for Rounded (the exact y, the row
// chosen), "p = -3, chose E" for Decision and Circle (the decision value
// tested, the move), "" for None. Numbers are written as everywhere else
// (FormatDouble: the shortest text that reads back as the value).
std::string LabelOf(const Candidates& step);

// The verdict on a guessed pixel for a step: right when it is the step's
// chosen pixel. deciding is the value that settled it (the decision value
// tested, or the exact y for Simple and DDA).
struct Verdict {
    bool right = false;
    double deciding = 0;
    Px chosen;
    std::string text;  // e.g. "right: p = -3 < 0, chose E" or "wrong: exact y = 1.6 rounds to 2"
};
Verdict Judge(const Candidates& step, Px guess);

// The running score of the exercise.
class GuessScore {
  public:
    void Add(const Verdict& v) {
        ++total_;
        if (v.right) ++right_;
    }
    void Reset() { right_ = total_ = 0; }
    int Right() const { return right_; }
    int Total() const { return total_; }
    std::string Text() const;  // "7 of 9 right"

  private:
    int right_ = 0, total_ = 0;
};

}  // namespace rastrel::inspect
