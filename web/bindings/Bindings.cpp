// The core's exports to JavaScript (embind). The names and shapes are those
// of web/API.md; each call hands over to the core and converts its answer.

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cstdint>
#include <new>

#include "JsValues.h"
#include "Session.h"
#include "TraceRun.h"
#include "draw/Draw.h"
#include "inspect/ComparisonTable.h"
#include "inspect/Messages.h"
#include "inspect/StepTable.h"
#include "scenario/Examples.h"
#include "scenario/Scenario.h"
#include "scenario/ScenarioFile.h"
#include "inspect/Magnification.h"

namespace rastrel::web {
namespace {

using emscripten::val;

// A value box by its name; an unknown name is no box, and setText says so.
std::optional<Field> FieldOf(const std::u16string& name) { return FieldNamed(Utf8(name)); }

// Looks the name up before the session is touched, so an unknown box changes nothing and comes
// back with `used` false and a message naming it.
Stored SetText(Session& s, const std::u16string& field, const std::u16string& text) {
    const std::optional<Field> f = FieldOf(field);
    if (!f) return {false, "no such value: " + Utf8(field)};
    return s.SetText(*f, Utf8(text));
}

// An unknown name gives the same empty string as a box with no text in it, so a caller cannot tell
// the two apart here; SetText is the call that reports a wrong name.
std::string Text(const Session& s, const std::u16string& field) {
    const std::optional<Field> f = FieldOf(field);
    return f ? s.Text(*f) : std::string();
}

// The setters from here to SetDrawing pass on the session's answer: false means the name was not
// recognised and the session was left as it was. SetColours needs both names to be good, since one
// bad colour refuses the pair.
bool SetShape(Session& s, const std::u16string& name) { return s.SetShape(Utf8(name)); }
bool SetAlgorithm(Session& s, const std::u16string& c) { return s.SetAlgorithm(Utf8(c)); }
bool SetPen(Session& s, const std::u16string& c) { return s.SetPen(Utf8(c)); }
bool SetColours(Session& s, const std::u16string& b, const std::u16string& d) {
    return s.SetColours(Utf8(b), Utf8(d));
}
bool SetBackground(Session& s, const std::u16string& c) { return s.SetBackground(Utf8(c)); }
bool SetDrawing(Session& s, const std::u16string& c) { return s.SetDrawing(Utf8(c)); }
std::string Algorithm(const Session& s) { return s.Params().LineAlgo; }
std::string Pen(const Session& s) { return s.Params().PenPrimitive; }
std::string Background(const Session& s) { return scenario::ColourText(s.Background()); }
std::string Drawing(const Session& s) { return scenario::ColourText(s.Drawing()); }

// A snapshot of the inputs under the names the separate getters use. The six value boxes go over
// as the text the session gives for them, not as numbers.
val Values(const Session& s) {
    val o = val::object();
    o.set("shape", s.ShapeName());
    // The answer of FieldNamed is dereferenced untested in this loop, so a name added here must be
    // one that it knows.
    for (const char* name : {"x0", "y0", "x1", "y1", "radius", "thickness"})
        o.set(name, s.Text(*FieldNamed(name)));
    o.set("algorithm", Algorithm(s));
    o.set("pen", Pen(s));
    o.set("background", Background(s));
    o.set("drawing", Drawing(s));
    return o;
}

double OriginX(const Session& s) { return ToFloat64(s.Params().OriginX); }
double OriginY(const Session& s) { return ToFloat64(s.Params().OriginY); }

// Building the picture may enlarge the session's buffer, four bytes to a pixel, and that is the
// allocation the catch is for. The page then gets an array of length 0 instead of an exception, so
// it has to check the length before using the result.
val Rgba(Session& s) {
    const std::vector<std::uint8_t>* picture = nullptr;
    try {
        picture = &s.Rgba();
    } catch (const std::bad_alloc&) {
        return val::global("Uint8ClampedArray").new_(0);  // no room for the copy
    }
    const std::vector<std::uint8_t>& bytes = *picture;
    const val view = val(emscripten::typed_memory_view(bytes.size(), bytes.data()));
    // Given a buffer, an offset and a length, the constructor makes a view over the module's
    // memory and copies nothing. The array therefore shows the session's own buffer: a later call
    // to this method rewrites it, and it stops being usable if the module's memory grows. A page
    // that wants to keep the picture must copy it at once.
    return val::global("Uint8ClampedArray").new_(view["buffer"], view["byteOffset"], view["length"]);
}

// The bytes come as a Uint8Array or Uint8ClampedArray (embind copies them in).
bool RestorePicture(Session& s, const std::string& rgba) { return s.RestorePicture(rgba); }

// An Outcome crosses as a plain record through the value_object registered below, while the
// footprint and the exact shape are built by hand, because they hold optional or renamed parts.
Outcome StepThrough(Session& s) { return s.StepThrough(); }
val Footprint(const Session& s) { return FootprintVal(s.Footprint()); }
val Exact(const Session& s) { return ExactVal(s.Exact()); }

// A step number from JavaScript: anything below 0 (or no number) is 0,
// anything past the last step the last step.
std::size_t Index(double k) {
    // Written as a negated test so that NaN, for which every ordering comparison is false, lands
    // on 0 together with the negative numbers.
    if (!(k >= 0)) return 0;
    // Converting a double that does not fit the integer type is undefined, so large values and
    // infinity are capped before the cast. Index does not know how many steps there are; the bound
    // to the last step is left to the code it hands the number to. A fraction is cut off: 2.7
    // becomes 2.
    if (k >= static_cast<double>(SIZE_MAX)) return SIZE_MAX;
    return static_cast<std::size_t>(k);
}

// Gives back the step the session is at afterwards, which need not be the one asked for, and 0
// when nothing is being stepped through. The page should show this answer and not its own request.
double GoTo(Session& s, double k) { return static_cast<double>(s.GoTo(Index(k))); }
double Next(Session& s) { return static_cast<double>(s.Next()); }
double Previous(Session& s) { return static_cast<double>(s.Previous()); }
double First(Session& s) { return static_cast<double>(s.GoTo(0)); }
// The count is unsigned, so subtracting 1 from 0 would wrap to a huge step; with no steps it goes
// to 0 instead. With 12 steps it asks for step 11.
double Last(Session& s) { return static_cast<double>(s.GoTo(s.StepCount() > 0 ? s.StepCount() - 1 : 0)); }
double StepCount(const Session& s) { return static_cast<double>(s.StepCount()); }
double CurrentStep(const Session& s) { return static_cast<double>(s.CurrentStep()); }
double StepAtCanvas(const Session& s, int x, int y) {
    // Step 0 is a real step, so "no step here" has to be -1.
    const std::optional<std::size_t> k = s.StepAtCanvas(x, y);
    return k ? static_cast<double>(*k) : -1;
}

// A step of the recording being stepped through, or none.
const inspect::Recording* StepOf(const Session& s, double k) {
    // Hands back the whole recording, not the step: a non-null answer means both that a recording
    // exists and that `k` is inside it, so callers may then cast `k` and index with it. Unlike
    // Index it does not clamp. With 3 steps, 2.7 passes and is cut to step 2, while 3, -1 and NaN
    // give null.
    const inspect::Recording* r = s.Recorded();
    if (!r || !(k >= 0 && k < static_cast<double>(r->steps.size()))) return nullptr;
    return r;
}

val StepColumns(const Session& s) {
    // With no recording the list of columns is empty; the table is the recording's, so the columns
    // match the cells StepCells gives.
    const inspect::Recording* r = s.Recorded();
    return StringsVal(r ? inspect::StepColumns(r->table) : std::vector<std::string>{});
}
val StepCells(const Session& s, double k) {
    const inspect::Recording* r = StepOf(s, k);
    return StringsVal(r ? inspect::StepCells(*r, static_cast<std::size_t>(k)) : std::vector<std::string>{});
}
std::string StepDescription(const Session& s, double k) {
    const inspect::Recording* r = StepOf(s, k);
    return r ? inspect::StepDescription(*r, static_cast<std::size_t>(k)) : std::string();
}

// Keeps the order of the writes and any repeats, so a pixel written twice appears twice.
val CanvasPoints(std::span<const PixelWrite> writes) {
    val a = val::array();
    for (const PixelWrite& w : writes) {
        val p = val::object();
        p.set("x", w.canvasX);
        p.set("y", w.canvasY);
        a.call<void>("push", p);
    }
    return a;
}

// Splits the pixels of one step into those the walk wrote itself (`own`) and those the pen added
// (`pen`). Both are arrays in every case, empty when there is no such step.
val StepPixels(const Session& s, double k) {
    val o = val::object();
    const inspect::Recording* r = StepOf(s, k);
    const auto step = static_cast<std::size_t>(k);
    o.set("own", r ? CanvasPoints(r->OwnWritesOf(step)) : val::array());
    if (r) {
        // The writes are worked out on demand: held here while their span is read.
        const std::vector<PixelWrite> all = r->WritesOf(step);
        // `begin` and `own` count in the same numbering across the recording, while `all` starts
        // at this step's first write, so their difference is the offset of the pen's part. With
        // begin 40 and own 42, the first two entries of `all` are skipped and the pen's pixels
        // start at index 2.
        const inspect::Step& taken = r->steps.at(step);
        o.set("pen", CanvasPoints(std::span(all).subspan(taken.own - taken.begin)));
    } else {
        o.set("pen", val::array());
    }
    return o;
}

std::string StepsCsv(const Session& s) {
    // An empty string stands for "no recording", since there is no table to head.
    const inspect::Recording* r = s.Recorded();
    if (!r) return {};
    return inspect::CsvText(inspect::TraceTable(*r));
}

val Candidates(const Session& s, double k) {
    // A step out of range is answered with a default Candidates, so the page gets an object with
    // the usual fields and not null.
    const inspect::Recording* r = StepOf(s, k);
    return CandidatesVal(r ? inspect::CandidatesOf(*r, static_cast<std::size_t>(k)) : inspect::Candidates{});
}

val Guess(Session& s, double k, int x, int y) {
    // The guess has to be judged before the score is read, because the session adds the verdict to
    // the score; the object returned then already counts this guess. Index turns a negative step
    // into 0, which is judged as step 0, while a step past the end gets an empty verdict and adds
    // nothing to the score.
    const inspect::Verdict v = s.Guess(Index(k), {x, y});
    return VerdictVal(v, s.Score());
}
void ResetScore(Session& s) { s.Score().Reset(); }
std::string ScoreText(Session& s) { return s.Score().Text(); }

// The comparison with its table, captions and note as the comparison
// window shows them.
val Compare(const Session& s, const val& choice) {
    // The page's object is turned into a CompareChoice first, which limits its numbers. All that
    // follows is read from the one `result`, so captions, table and note describe the same run.
    const inspect::CompareChoice c = CompareChoiceOf(choice);
    const inspect::Comparison result = s.Compare(c);
    val o = ComparisonVal(result);
    val captions = val::array();
    // The letter comes from the drawing's position and the caption from its variant, so entry `d`
    // of `captions` belongs to entry `d` of `drawings`.
    for (std::size_t d = 0; d < result.drawings.size(); ++d) {
        val caption = val::object();
        caption.set("letter", inspect::DrawingLetter(d));
        caption.set("caption", inspect::DrawingCaption(c.by, result.drawings[d].variant));
        captions.call<void>("push", caption);
    }
    o.set("captions", captions);
    val table = val::array();
    for (const inspect::FigureRow& r : inspect::FigureTable(result)) {
        val row = val::object();
        row.set("caption", r.caption);
        row.set("text", r.text);
        row.set("cells", StringsVal(r.cells));
        table.call<void>("push", row);
    }
    o.set("table", table);
    o.set("note", inspect::ComparisonNote(result));
    return o;
}

// What a fresh comparison of the current values starts with.
val FirstChoice(const Session& s) {
    const inspect::CompareChoice c = inspect::FirstChoice(ShapeOf(s.Params()), s.Params());
    val o = val::object();
    // These words and the keys below are the ones CompareChoiceOf reads, so the object can be
    // edited by the page and handed back to `compare`. A new way of comparing needs its word in
    // both places.
    o.set("by", c.by == inspect::CompareBy::Algorithms ? "algorithms"
                : c.by == inspect::CompareBy::Pens     ? "pens"
                                                       : "widths");
    o.set("algorithms", StringsVal(c.algorithms));
    o.set("penWidth", c.penWidth);
    val widths = val::array();
    widths.call<void>("push", c.widths[0]);
    widths.call<void>("push", c.widths[1]);
    o.set("widths", widths);
    return o;
}

val ScenarioText(const Session& s, const std::u16string& fileName) {
    // Only one of the two is filled: the text when the scenario could be written, the message when
    // it could not.
    const Session::Saved saved = s.ScenarioText(Utf8(fileName));
    val o = val::object();
    o.set("text", saved.text);
    o.set("message", saved.message);
    return o;
}

// The file's bytes as a Uint8Array (or a string, taken as its UTF-8 bytes).
val OpenScenario(Session& s, const std::string& bytes, const std::u16string& fileName) {
    // The session reports success as an empty message, and `ok` is derived from that.
    const std::string message = s.OpenScenario(bytes, Utf8(fileName));
    val o = val::object();
    o.set("ok", message.empty());
    o.set("message", message);
    return o;
}

// The gallery, each example's scenario as a file's text; a gallery that
// cannot be read is the desktop's message in place of the list.
val Examples() {
    val o = val::object();
    val list = val::array();
    try {
        // Each scenario is turned back into file text, so the page can open an example through the
        // same `openScenario` as a file of the user's.
        for (const scenario::Example& e : scenario::LoadExamples()) {
            val item = val::object();
            item.set("group", e.group);
            item.set("name", e.name);
            item.set("note", e.note);
            item.set("scenario", scenario::ScenarioText(e.scenario, e.name));
            list.call<void>("push", item);
        }
        o.set("message", "");
    } catch (const scenario::ScenarioError& e) {
        o.set("message", "The examples cannot be read.\n" + scenario::ShownMessage(e));
    }
    // Set after the try, so `examples` is an array even when loading throws; it is then empty and
    // `message` tells why.
    o.set("examples", list);
    return o;
}

std::string SlopeWarningText() { return inspect::SlopeWarningMessage(); }

// The view's magnification, as the desktop's View menu steps it.
val ZoomFactors() {
    val a = val::array();
    for (const int f : rastrel::inspect::kZoomFactors) a.call<void>("push", f);
    return a;
}

}  // namespace
}  // namespace rastrel::web

// Runs when the module starts and registers what JavaScript may call. The quoted names are the
// contract with the page: a C++ function can be renamed freely, a string here cannot. A free
// function whose first parameter is a Session becomes a method of the class, which is how the
// wrappers above convert arguments and results without the Session knowing of JavaScript.
EMSCRIPTEN_BINDINGS(rastrel_core) {
    using namespace emscripten;
    using namespace rastrel::web;
    // Plain records go over as objects in one conversion.
    value_object<Outcome>("Outcome")
        .field("warning", &Outcome::warning)
        .field("failure", &Outcome::failure)
        .field("thickness", &Outcome::thickness)
        .field("steps", &Outcome::steps);
    // The member `need` is called `note` on the JavaScript side.
    value_object<rastrel::Stored>("Stored").field("used", &rastrel::Stored::used).field("note", &rastrel::Stored::need);
    // The page makes a Session with `new` and a width and height, and owns it: embind objects live
    // in the module's memory until `delete()` is called on them.
    class_<Session>("Session")
        .constructor<int, int>()
        .function("setText", &SetText)
        .function("text", &Text)
        .function("setShape", &SetShape)
        .function("shape", &Session::ShapeName)
        .function("setAlgorithm", &SetAlgorithm)
        .function("algorithm", &Algorithm)
        .function("setPen", &SetPen)
        .function("pen", &Pen)
        .function("setColours", &SetColours)
        .function("setBackground", &SetBackground)
        .function("setDrawing", &SetDrawing)
        .function("background", &Background)
        .function("drawing", &Drawing)
        .function("values", &Values)
        .function("resize", &Session::Resize)
        .function("width", &Session::Width)
        .function("height", &Session::Height)
        .function("originX", &OriginX)
        .function("originY", &OriginY)
        .function("draw", &Session::Draw)
        .function("refresh", &Session::Refresh)
        .function("rgba", &Rgba)
        .function("restorePicture", &RestorePicture)
        .function("describe", &Session::Describe)
        .function("footprint", &Footprint)
        .function("exactShape", &Exact)
        .function("stepThrough", &StepThrough)
        .function("stepping", &Session::Stepping)
        .function("stepCount", &StepCount)
        .function("currentStep", &CurrentStep)
        .function("goTo", &GoTo)
        .function("next", &Next)
        .function("previous", &Previous)
        .function("first", &First)
        .function("last", &Last)
        .function("leaveSteps", &Session::LeaveSteps)
        .function("stepAtCanvas", &StepAtCanvas)
        .function("stepColumns", &StepColumns)
        .function("stepCells", &StepCells)
        .function("stepDescription", &StepDescription)
        .function("stepPixels", &StepPixels)
        .function("stepsCsv", &StepsCsv)
        .function("candidates", &Candidates)
        .function("guess", &Guess)
        .function("resetScore", &ResetScore)
        .function("scoreText", &ScoreText)
        .function("compare", &Compare)
        .function("firstChoice", &FirstChoice)
        .function("scenarioText", &ScenarioText)
        .function("openScenario", &OpenScenario);
    // From here on the exports belong to the module and need no Session. Those made with
    // `constant` are read as properties, not called.
    function("trace", &Trace);
    function("examples", &Examples);
    function("zoomFactors", &ZoomFactors);
    function("nextZoomFactor", &rastrel::inspect::NextZoomFactor);
    function("previousZoomFactor", &rastrel::inspect::PreviousZoomFactor);
    function("fitZoomFactor", &rastrel::inspect::FitZoomFactor);
    function("tickSpacing", &rastrel::inspect::TickSpacing);
    constant("gridFromFactor", rastrel::inspect::kGridFromFactor);
    constant("dotsFromFactor", rastrel::inspect::kDotsFromFactor);
    function("slopeWarningText", &SlopeWarningText);
}
