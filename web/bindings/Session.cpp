/*
 * Holds one drawing surface with its parameters, and runs drawings, comparisons and step-throughs
 * on them for the page. While a step-through is on, a recording and a player exist together and
 * the player decides what the canvas shows; methods that repaint or resize the canvas therefore
 * call LeaveSteps first. Input is checked before anything changes, so a refused call leaves the
 * session as it was. A copy of the parameters of the last drawing is kept apart for Describe, and
 * forgotten when the canvas is cleared.
 */
#include "Session.h"

#include <algorithm>
#include <new>

#include "canvas/Plotting.h"
#include "canvas/Rgb.h"
#include "draw/Draw.h"
#include "inspect/Messages.h"
#include "scenario/Scenario.h"
#include "scenario/ScenarioFile.h"
#include "scenario/WholeFile.h"

namespace rastrel::web {
namespace {

constexpr const char* kOutOfMemory = "out of memory";
constexpr int kMaxCanvasSide = 16384;  // as the trace tool's --canvas

// Brings any size into range instead of refusing it: 0 becomes 1 and 20000 becomes 16384.
int Side(int side) { return std::clamp(side, 1, kMaxCanvasSide); }

}  // namespace

// The canvas has to exist first, as the origin is set from it, and the axes are drawn last, once
// the origin is known.
Session::Session(int width, int height) : canvas_(Side(width), Side(height)) {
    InitDefaults(params_);
    SetOrigin(params_, canvas_);
    DrawAxes(canvas_);
}

// Changes the mode alone: the canvas and a running step-through stay as they are, and the new
// shape counts from the next call that reads CurrentShape.
bool Session::SetShape(const std::string& name) {
    const std::optional<scenario::Shape> shape = scenario::ShapeNamed(name);
    if (!shape) return false;
    params_.ShapeMode = *shape == scenario::Shape::Line ? choice::kLine : choice::kCircle;
    return true;
}

std::string Session::ShapeName() const {
    return scenario::ShapeName(params_.ShapeMode == choice::kLine ? scenario::Shape::Line
                                                                  : scenario::Shape::Circle);
}

bool Session::SetAlgorithm(const std::string& caption) {
    // Tested before LeaveSteps, so a wrong caption does not end a running step-through.
    if (!scenario::IsLineAlgorithm(caption)) return false;
    LeaveSteps();
    params_.LineAlgo = caption;
    return true;
}

bool Session::SetPen(const std::string& caption) {
    if (!scenario::IsPen(caption)) return false;
    LeaveSteps();
    params_.PenPrimitive = caption;
    return true;
}

// As the desktop's swatches: a new background clears the canvas; the axes
// are drawn again either way.
bool Session::SetColours(const std::string& background, const std::string& drawing) {
    // Both names are resolved before either is used, so one bad name cannot leave half of the pair
    // applied.
    const std::optional<Rgb> back = scenario::ColourNamed(background);
    const std::optional<Rgb> draw = scenario::ColourNamed(drawing);
    if (!back || !draw) return false;
    LeaveSteps();
    // With the background unchanged the canvas is not cleared, and the picture and its description
    // stay.
    if (*back != canvas_.BackColour()) {
        lastDrawing_.reset();
        canvas_.SetBackColour(*back);
    }
    canvas_.SetDrawColour(*draw);
    DrawAxes(canvas_);
    return true;
}

bool Session::SetBackground(const std::string& colour) {
    const std::optional<Rgb> back = scenario::ColourNamed(colour);
    if (!back) return false;
    LeaveSteps();
    // Forgotten even if the colour is the one already set, unlike in SetColours.
    lastDrawing_.reset();
    canvas_.SetBackColour(*back);
    DrawAxes(canvas_);
    return true;
}

bool Session::SetDrawing(const std::string& colour) {
    const std::optional<Rgb> draw = scenario::ColourNamed(colour);
    if (!draw) return false;
    LeaveSteps();
    canvas_.SetDrawColour(*draw);
    DrawAxes(canvas_);
    return true;
}

void Session::Resize(int width, int height) {
    LeaveSteps();
    canvas_.Resize(Side(width), Side(height));
    // The origin depends on the canvas, so it is set again after the resize and before the axes.
    SetOrigin(params_, canvas_);
    DrawAxes(canvas_);
}

inspect::Shape Session::CurrentShape() const { return ShapeOf(params_); }

// Must run before the drawing: that works on `params_` itself and may leave another thickness
// there, while Describe needs the values the drawing began with.
void Session::NoteDrawing() {
    lastDrawing_ = params_;
    lastShape_ = CurrentShape();
}

// Failures become text in the Outcome, not exceptions. Nothing is rolled back after one: the
// canvas is not cleared, and the drawing still counts as the last.
Outcome Session::Draw() {
    LeaveSteps();
    NoteDrawing();
    Outcome outcome;
    const PlotTarget target{params_, canvas_};
    DrawOptions options;
    options.warning = [&outcome] { outcome.warning = inspect::SlopeWarningMessage(); };
    try {
        rastrel::Draw(CurrentShape(), target, options);
    } catch (const ComputationError& e) {
        outcome.failure = inspect::DrawingFailureMessage(CurrentShape(), e.what());
    } catch (const std::bad_alloc&) {
        outcome.failure = inspect::DrawingFailureMessage(CurrentShape(), kOutOfMemory);
    }
    // Read after the drawing, so the page sees the thickness it left behind.
    outcome.thickness = params_.Thickness;
    return outcome;
}

void Session::Refresh() {
    LeaveSteps();
    lastDrawing_.reset();
    canvas_.Clear();
    DrawAxes(canvas_);
}

// Gives a reference to a buffer that is used again, so its contents last only until the next call.
// A canvas of 3 by 2 needs 24 bytes; the largest, 16384 by 16384, needs 1 GiB, so the resize can
// fail.
const std::vector<std::uint8_t>& Session::Rgba() {
    GridSurface::Memory m = canvas_.PixelMemory();
    rgba_.resize(static_cast<std::size_t>(m.width) * static_cast<std::size_t>(m.height) * 4);
    std::uint8_t* out = rgba_.data();
    for (int y = 0; y < m.height; ++y) {
        // `stride` counts pixels, not bytes, and can differ from the width, so each row's start is
        // worked out on its own.
        const std::uint32_t* row = m.bits + y * m.stride;
        for (int x = 0; x < m.width; ++x) {
            const Rgb c = Rgb::FromPixel(row[x]);
            *out++ = c.r;
            *out++ = c.g;
            *out++ = c.b;
            *out++ = 0xff;
        }
    }
    return rgba_;
}

bool Session::RestorePicture(std::string_view rgba) {
    GridSurface::Memory m = canvas_.PixelMemory();
    // The picture must match the present canvas to the byte; another size is refused before the
    // step-through is left.
    if (rgba.size() != static_cast<std::size_t>(m.width) * static_cast<std::size_t>(m.height) * 4) return false;
    // Has to come before the rows are written, since leaving the steps paints the last one over
    // the canvas.
    LeaveSteps();
    const auto byte = [&rgba](std::size_t i) { return static_cast<std::uint8_t>(rgba[i]); };
    std::size_t i = 0;
    for (int y = 0; y < m.height; ++y) {
        std::uint32_t* row = m.bits + y * m.stride;
        // `i` moves on by four while three bytes are read, so the alpha byte is ignored.
        for (int x = 0; x < m.width; ++x, i += 4)
            row[x] = Rgb{byte(i), byte(i + 1), byte(i + 2)}.Pixel();
    }
    return true;
}

std::string Session::Describe() const {
    // Empty when nothing has been drawn since the canvas was last cleared.
    if (!lastDrawing_) return {};
    return inspect::DescribeDrawing(lastShape_, *lastDrawing_, canvas_.Width(), canvas_.Height());
}

inspect::Footprint Session::Footprint() const {
    return inspect::FootprintOf(CurrentShape(), params_, canvas_.Width(), canvas_.Height());
}

inspect::ExactShape Session::Exact() const { return inspect::ReadExact(CurrentShape(), params_); }

Outcome Session::StepThrough() {
    LeaveSteps();
    NoteDrawing();
    score_.Reset();
    Outcome outcome;
    const inspect::Shape shape = CurrentShape();
    try {
        recording_ = inspect::Record(shape, params_, canvas_,
                                     [&outcome] { outcome.warning = inspect::SlopeWarningMessage(); });
    } catch (const std::bad_alloc&) {
        // WebAssembly's memory ends at 2 GB: a recording past that is refused.
        recording_.reset();
        outcome.failure = inspect::DrawingFailureMessage(shape, kOutOfMemory);
        return outcome;
    }
    // A drawing that failed part of the way can still be stepped through, up to where it stopped,
    // if any steps were recorded.
    if (recording_->failure)
        outcome.failure = inspect::DrawingFailureMessage(shape, recording_->failure->message);
    outcome.thickness = params_.Thickness;
    if (recording_->steps.empty()) {
        recording_.reset();  // nothing to step through
        return outcome;
    }
    // The player is made from the recording and the canvas, so neither may be replaced while it
    // exists.
    player_ = std::make_unique<inspect::StepPlayer>(*recording_, canvas_);
    player_->First();
    outcome.steps = player_->Count();
    return outcome;
}

std::size_t Session::GoTo(std::size_t k) {
    if (!player_) return 0;
    player_->GoTo(k);
    return player_->Current();
}

// Moves to the last step first, so the canvas is left with the finished drawing and not a
// half-drawn one. The player goes before the recording it was made from, and Guess relies on the
// two being present together.
void Session::LeaveSteps() {
    if (!player_) return;
    player_->Last();
    player_.reset();
    recording_.reset();
}

std::optional<std::size_t> Session::StepAtCanvas(int x, int y) const {
    if (!player_) return std::nullopt;
    return player_->StepAtCanvas(x, y);
}

inspect::Verdict Session::Guess(std::size_t step, inspect::Px guess) {
    // A guess without a step to judge gets an empty verdict and is not added to the score.
    if (!player_ || step >= player_->Count()) return {};
    const inspect::Verdict v = inspect::Judge(inspect::CandidatesOf(*recording_, step), guess);
    score_.Add(v);
    return v;
}

inspect::Comparison Session::Compare(const inspect::CompareChoice& choice) const {
    // Only the size of the canvas is passed on, so the picture on show is not drawn over.
    return inspect::RunComparison(CurrentShape(), params_, inspect::VariantsOf(choice, params_),
                                  canvas_.Width(), canvas_.Height());
}

Session::Saved Session::ScenarioText(const std::string& fileName) const {
    try {
        return {scenario::ScenarioText(
                    scenario::ScenarioOf(params_, ShapeOf(params_), canvas_.BackColour(), canvas_.DrawColour()),
                    fileName),
                {}};
    } catch (const scenario::ScenarioError& e) {
        return {{}, "The scenario cannot be saved.\n" + scenario::ShownMessage(e)};
    }
}

std::string Session::OpenScenario(const std::string& bytes, const std::string& fileName) {
    // Read into a local first, with the size checked before parsing, so a file that is refused
    // changes nothing in the session.
    scenario::Scenario opened;
    try {
        scenario::CheckFileSize(fileName, static_cast<long long>(bytes.size()), scenario::kMaxFileBytes);
        opened = scenario::ScenarioFromText(bytes, fileName);
    } catch (const scenario::ScenarioError& e) {
        return "The scenario cannot be opened.\n" + scenario::ShownMessage(e);
    }
    // As the desktop takes a scenario: a new background clears the canvas.
    LeaveSteps();
    // The old picture goes with the new background, so its description must go too.
    lastDrawing_.reset();
    scenario::ApplyTo(opened, params_);
    canvas_.SetBackColour(opened.background);
    canvas_.SetDrawColour(opened.drawing);
    DrawAxes(canvas_);
    return {};
}

}  // namespace rastrel::web
