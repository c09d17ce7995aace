/*
 * Reconstructs, from a recorded step, which two pixels the rasteriser stood between and why it
 * took one of them. CandidatesOf fills a Candidates value according to the shape and the line
 * table; LabelOf and Judge then work from that value alone, without the recording. The kind set on
 * the way decides which of the other fields mean something, so it has to match the value stored
 * beside it.
 */
#include "inspect/Candidates.h"

#include <cmath>

#include "inspect/Messages.h"
#include "model/Number.h"

namespace rastrel::inspect {
namespace {

// The circle's pixel for an offset from the centre, each sum rounded on its
// own, as the circle rounds its images.
int About(double centre, int offset) { return static_cast<int>(RoundHalfEven(centre + offset)); }

void LineCandidates(const Recording& rec, const WalkStep& w, Candidates& c) {
    c.chosen = {w.px, w.py};
    if (rec.table == TableKind::BresenhamLine) {
        c.kind = Candidates::Kind::Decision;
        c.decision = w.tested;
        const bool stayed = w.tested < 0;
        // The recorded pixel is the one after the move, so a step up must be undone to find the
        // row kept. With py = 3, a tested value of 2 gives rows 2 and 3 (NE), while -1 gives rows
        // 3 and 4 (E).
        const int kept = stayed ? w.py : w.py - 1;
        c.candidates = {{w.px, kept}, {w.px, kept + 1}};
        c.choice = stayed ? "E" : "NE";
    } else {
        c.kind = Candidates::Kind::Rounded;
        c.exactY = w.exactY;
        // Floor also holds below zero: an exact y of -0.4 gives rows -1 and 0, where a cast would
        // give 0 and 1. A whole y of 2 gives rows 2 and 3.
        const int below = static_cast<int>(std::floor(w.exactY));
        c.candidates = {{w.px, below}, {w.px, below + 1}};
        c.choice = "rounded";
    }
}

// c.chosen already holds the step's first own image (see CandidatesOf).
void CircleCandidates(const Recording& rec, std::size_t step, Candidates& c) {
    const WalkStep& w = rec.steps[step].walk;
    // Both candidates start from the previous step's offsets, so the caller must pass a step above
    // 0.
    const WalkStep& last = rec.steps[step - 1].walk;
    c.kind = Candidates::Kind::Circle;
    c.decision = w.tested;
    const bool east = w.tested < 0;
    c.choice = east ? "E" : "SE";
    // The offset is added before rounding, since ties go to the even number: a centre of 0.5 with
    // offset 2 gives 2, but with offset 3 gives 4.
    const int x = About(rec.exact.x0, last.px + 1);
    c.candidates = {{x, About(rec.exact.y0, last.py)}, {x, About(rec.exact.y0, last.py - 1)}};
    // The chosen candidate is the image actually plotted.
    c.candidates[east ? 0 : 1] = c.chosen;
}

}  // namespace

Candidates CandidatesOf(const Recording& rec, std::size_t step) {
    Candidates c;
    // The checked access throws std::out_of_range for a step the recording does not have.
    const Step& s = rec.steps.at(step);
    const std::vector<Px> own = rec.OwnPointsOf(step);
    if (!own.empty()) c.chosen = own[0];
    if (rec.shape == Shape::Circle && !own.empty()) {
        c.octantPoint = c.chosen;
        c.images.assign(own.begin() + 1, own.end());
    }
    // A step that leaves here keeps kind None, yet the chosen pixel and the circle's images set
    // above stay filled in when the step has points of its own.
    if (s.failed || s.walk.start) return c;
    if (rec.shape == Shape::Line) {
        LineCandidates(rec, s.walk, c);
    } else if (step > 0 && rec.exact.known) {
        CircleCandidates(rec, step, c);
    }
    return c;
}

std::string LabelOf(const Candidates& step) {
    switch (step.kind) {
        case Candidates::Kind::None: return {};
        case Candidates::Kind::Rounded:
            return "y = " + FormatDouble(step.exactY) + " \u2192 " + std::to_string(step.chosen.y);
        case Candidates::Kind::Decision:
        case Candidates::Kind::Circle: break;
    }
    return "p = " + FormatDouble(step.decision) + ", chose " + step.choice;
}

// Only the chosen pixel counts as right; the other candidate is as wrong as any distant pixel. For
// a step without a choice, deciding stays 0.
Verdict Judge(const Candidates& step, Px guess) {
    Verdict v;
    v.right = guess == step.chosen;
    v.chosen = step.chosen;
    std::string reason;
    switch (step.kind) {
        case Candidates::Kind::None:
            reason = "the step had no choice";
            break;
        case Candidates::Kind::Rounded:
            v.deciding = step.exactY;
            reason = "exact y = " + FormatDouble(step.exactY) + " rounds to " +
                     std::to_string(step.chosen.y);
            break;
        case Candidates::Kind::Decision:
        case Candidates::Kind::Circle:
            v.deciding = step.decision;
            reason = "p = " + FormatDouble(step.decision) + (step.decision < 0 ? " < 0" : " >= 0") +
                     ", chose " + step.choice;
            break;
    }
    v.text = (v.right ? "right: " : "wrong: ") + reason + ", plotted " + PointText(step.chosen.x, step.chosen.y);
    return v;
}

std::string GuessScore::Text() const {
    return std::to_string(right_) + " of " + std::to_string(total_) + " right";
}

}  // namespace rastrel::inspect
