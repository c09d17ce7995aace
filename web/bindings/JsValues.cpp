/*
 * Turns the core's results into plain JavaScript objects and, in CompareChoiceOf, a JavaScript
 * object into a comparison's choice. Larger results are put together from the smaller converters:
 * a comparison holds an exact shape, and its marked pixels start as points. A missing value
 * becomes null where a number or object would stand and an empty string where a text would. The
 * results are built afresh and share nothing with the core, so the page may keep or change them.
 */
#include "JsValues.h"

#include <algorithm>

#include "inspect/Messages.h"
#include "pens/Pens.h"
#include "model/TypedText.h"

namespace rastrel::web {

std::string Utf8(const std::u16string& units) { return TextFromUtf16(units); }

val PointVal(inspect::Px p) {
    val o = val::object();
    o.set("x", p.x);
    o.set("y", p.y);
    return o;
}

val FootprintVal(const inspect::Footprint& f) {
    val o = val::object();
    // Counts are cast to double, JavaScript's own number type, which holds whole numbers exactly
    // up to 2 to the power 53.
    o.set("pixels", static_cast<double>(f.pixels));
    // `box` is present in both cases, as an object or as null, so the page can test it without
    // asking whether the key exists.
    if (f.box) {
        val box = val::object();
        box.set("left", f.box->left);
        box.set("top", f.box->top);
        box.set("right", f.box->right);
        box.set("bottom", f.box->bottom);
        o.set("box", box);
    } else {
        o.set("box", val::null());
    }
    o.set("offCanvas", f.offCanvas);
    o.set("failure", f.failure.value_or(""));
    return o;
}

val ExactVal(const inspect::ExactShape& e) {
    val o = val::object();
    o.set("shape", e.shape == inspect::Shape::Line ? "line" : "circle");
    o.set("known", e.known);
    o.set("x0", e.x0);
    o.set("y0", e.y0);
    o.set("x1", e.x1);
    o.set("y1", e.y1);
    o.set("radius", e.radius);
    return o;
}

namespace {

val PointsVal(const std::vector<inspect::Px>& points) {
    val a = val::array();
    for (const inspect::Px p : points) a.call<void>("push", PointVal(p));
    return a;
}

// There is no default case, so a compiler that checks switches over enums can point out a kind
// added later. Until it gets a case of its own, such a kind would come out as "circle" through the
// return at the end.
const char* KindName(inspect::Candidates::Kind k) {
    switch (k) {
        case inspect::Candidates::Kind::None: return "none";
        case inspect::Candidates::Kind::Decision: return "decision";
        case inspect::Candidates::Kind::Rounded: return "rounded";
        case inspect::Candidates::Kind::Circle: break;
    }
    return "circle";
}

// Null keeps "not measured" apart from a measured 0.
val OptionalNumber(std::optional<double> v) { return v ? val(*v) : val::null(); }

}  // namespace

val StringsVal(const std::vector<std::string>& texts) {
    val a = val::array();
    for (const std::string& t : texts) a.call<void>("push", t);
    return a;
}

val CandidatesVal(const inspect::Candidates& c) {
    val o = val::object();
    o.set("kind", KindName(c.kind));
    o.set("candidates", PointsVal(c.candidates));
    o.set("chosen", PointVal(c.chosen));
    o.set("decision", c.decision);
    o.set("exactY", c.exactY);
    o.set("choice", c.choice);
    o.set("octantPoint", c.octantPoint ? PointVal(*c.octantPoint) : val::null());
    o.set("images", PointsVal(c.images));
    o.set("label", inspect::LabelOf(c));
    return o;
}

val VerdictVal(const inspect::Verdict& v, const inspect::GuessScore& score) {
    val o = val::object();
    o.set("right", v.right);
    o.set("deciding", v.deciding);
    o.set("chosen", PointVal(v.chosen));
    o.set("text", v.text);
    o.set("score", score.Text());
    return o;
}

val ComparisonVal(const inspect::Comparison& c) {
    val o = val::object();
    o.set("shape", c.shape == inspect::Shape::Line ? "line" : "circle");
    o.set("slopeWarning", c.slopeWarning);
    o.set("exact", ExactVal(c.exact));
    val drawings = val::array();
    for (const inspect::ComparedDrawing& d : c.drawings) {
        val dv = val::object();
        dv.set("algorithm", d.variant.algorithm);
        dv.set("pen", d.variant.pen);
        dv.set("thickness", d.variant.thickness);
        dv.set("thicknessAfter", d.thicknessAfter);
        // An empty string means the drawing succeeded; otherwise only the reason is passed on, not
        // the whole message.
        dv.set("failure", d.failure ? inspect::FailureReason(d.failure->message) : std::string());
        drawings.call<void>("push", dv);
    }
    o.set("drawings", drawings);
    val metrics = val::array();
    for (const inspect::Metrics& m : c.metrics) {
        val mv = val::object();
        mv.set("plotted", static_cast<double>(m.plotted));
        mv.set("distinct", static_cast<double>(m.distinct));
        mv.set("repeated", static_cast<double>(m.repeated));
        mv.set("onlyHere", static_cast<double>(m.onlyHere));
        mv.set("maxDistance", m.maxDistance);
        mv.set("meanDistance", m.meanDistance);
        mv.set("emptyColumns", static_cast<double>(m.emptyColumns));
        mv.set("emptyRows", static_cast<double>(m.emptyRows));
        mv.set("breaks", static_cast<double>(m.breaks));
        mv.set("gaps", static_cast<double>(m.Gaps()));
        mv.set("thinnest", OptionalNumber(m.thinnest));
        mv.set("thickest", OptionalNumber(m.thickest));
        metrics.call<void>("push", mv);
    }
    o.set("metrics", metrics);
    val pixels = val::array();
    for (const inspect::MarkedPixel& p : c.pixels) {
        // The point object is extended in place, giving {x, y, members} in one flat object.
        val pv = PointVal(p.at);
        pv.set("members", p.members);
        pixels.call<void>("push", pv);
    }
    o.set("pixels", pixels);
    return o;
}

// Each key may be left out, and what is left out keeps the default of CompareChoice. Only
// undefined counts as left out; null does not.
inspect::CompareChoice CompareChoiceOf(const val& choice) {
    inspect::CompareChoice c;
    // A missing `by` and an unknown word both end as a comparison of algorithms.
    const std::string by = choice["by"].isUndefined() ? "algorithms" : choice["by"].as<std::string>();
    c.by = by == "pens"     ? inspect::CompareBy::Pens
           : by == "widths" ? inspect::CompareBy::Widths
                            : inspect::CompareBy::Algorithms;
    // At most the three algorithms, widths 1 to the widest pen: what the
    // comparison window offers.
    if (!choice["algorithms"].isUndefined()) {
        const val list = choice["algorithms"];
        // Bounds the work a page can ask for: of five names only the first three are taken. The
        // names themselves are not checked here.
        const int n = std::min(list["length"].as<int>(), 3);
        for (int i = 0; i < n; ++i) c.algorithms.push_back(Utf8(list[i].as<std::u16string>()));
    }
    // Clamps while the value is still an int, before it is narrowed to 16 bits. So 0 becomes 1,
    // and 70000 becomes the widest pen, where narrowing first would have made it 4464.
    const auto width = [](const val& v) {
        return static_cast<std::int16_t>(std::clamp(v.as<int>(), 1, int{kWidestPen}));
    };
    if (!choice["penWidth"].isUndefined()) c.penWidth = width(choice["penWidth"]);
    // When `widths` is given, both entries are read, so the array needs two numbers.
    if (!choice["widths"].isUndefined()) {
        c.widths[0] = width(choice["widths"][0]);
        c.widths[1] = width(choice["widths"][1]);
    }
    return c;
}

}  // namespace rastrel::web
