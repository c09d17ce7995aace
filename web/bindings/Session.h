#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "canvas/MemorySurface.h"
#include "inspect/Candidates.h"
#include "inspect/Comparison.h"
#include "inspect/DrawingSummary.h"
#include "inspect/Recording.h"
#include "inspect/StepPlayer.h"
#include "model/DrawingParams.h"
#include "model/TypedValues.h"

namespace rastrel::web {

// What a drawing came to, as the page tells it: the desktop's slope warning
// and failure message (empty when none), the pen width after it.
struct Outcome {
    std::string warning;
    std::string failure;
    int thickness = 0;
    std::size_t steps = 0;  // Step Through: the steps recorded
};

// The page's drawing state, as the desktop's main window holds it: the
// parameters, the canvas with its origin and axes, the last drawing (for the
// description) and, while stepping, the recording and its player. Every
// computation is the core's; this only keeps the pieces together.
class Session {
  public:
    Session(int width, int height);

    // Changing a value leaves the step mode first, as Modify Data does.
    Stored SetText(Field field, std::string text) {
        LeaveSteps();
        return StoreTyped(params_, field, std::move(text));
    }
    std::string Text(Field field) const { return TypedText(params_, field); }
    bool SetShape(const std::string& name);
    std::string ShapeName() const;
    bool SetAlgorithm(const std::string& caption);
    bool SetPen(const std::string& caption);
    bool SetColours(const std::string& background, const std::string& drawing);
    // One swatch, as the desktop's: a background chosen clears the canvas
    // (even to the same colour), a drawing colour keeps what is drawn; the
    // axes are drawn again either way.
    bool SetBackground(const std::string& colour);
    bool SetDrawing(const std::string& colour);
    const DrawingParams& Params() const { return params_; }
    DrawingParams& Params() { return params_; }
    Rgb Background() const { return canvas_.BackColour(); }
    Rgb Drawing() const { return canvas_.DrawColour(); }

    void Resize(int width, int height);
    int Width() const { return canvas_.Width(); }
    int Height() const { return canvas_.Height(); }
    Outcome Draw();
    void Refresh();
    // The picture as RGBA bytes, width * height * 4, kept until the next call.
    const std::vector<std::uint8_t>& Rgba();
    // Puts back a picture Rgba() gave (alpha ignored), as a fresh session
    // takes over the canvas of one that was stopped; false, and nothing
    // changed, unless it has width * height * 4 bytes.
    bool RestorePicture(std::string_view rgba);
    std::string Describe() const;
    inspect::Footprint Footprint() const;
    inspect::ExactShape Exact() const;

    Outcome StepThrough();
    bool Stepping() const { return player_ != nullptr; }
    std::size_t StepCount() const { return player_ ? player_->Count() : 0; }
    std::size_t CurrentStep() const { return player_ ? player_->Current() : 0; }
    std::size_t GoTo(std::size_t k);
    std::size_t Next() { return GoTo(CurrentStep() + 1); }
    std::size_t Previous() { return GoTo(CurrentStep() > 0 ? CurrentStep() - 1 : 0); }
    void LeaveSteps();
    std::optional<std::size_t> StepAtCanvas(int x, int y) const;
    // The recording while stepping, else null.
    const inspect::Recording* Recorded() const { return player_ ? &*recording_ : nullptr; }
    inspect::Verdict Guess(std::size_t step, inspect::Px guess);
    inspect::GuessScore& Score() { return score_; }

    inspect::Comparison Compare(const inspect::CompareChoice& choice) const;

    // The set-up as a scenario file's text, or the message of why it cannot
    // be saved (the text then empty).
    struct Saved {
        std::string text, message;
    };
    Saved ScenarioText(const std::string& fileName) const;
    // Takes a scenario file's bytes, as Open Scenario does: the values, mode
    // and colours at once; a refused file changes nothing and gives the
    // message (empty when opened).
    std::string OpenScenario(const std::string& bytes, const std::string& fileName);

  private:
    inspect::Shape CurrentShape() const;
    void NoteDrawing();

    DrawingParams params_;
    MemorySurface canvas_;
    std::optional<DrawingParams> lastDrawing_;  // the parameters as the last drawing started
    inspect::Shape lastShape_ = inspect::Shape::Circle;
    std::optional<inspect::Recording> recording_;
    std::unique_ptr<inspect::StepPlayer> player_;
    inspect::GuessScore score_;
    std::vector<std::uint8_t> rgba_;
};

}  // namespace rastrel::web
