#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

// The JSON documents the program reads (scenario files and the gallery), on
// one well-kept library, and the words its messages use for their values.
namespace rastrel::scenario::json {

using Value = nlohmann::json;

// The deepest nesting a document may have: a gallery is four levels deep.
// Anything deeper is refused as it is met, before it is built.
inline constexpr int kMaxDepth = 16;

// The object a document's text holds. Throws a ScenarioError naming `source`
// when the text is not JSON, nests deeper than kMaxDepth or is not one object.
Value ObjectOf(std::string_view text, const std::string& source);

// What a value is, for a message that says it is the wrong one: null, true,
// 12.5, the text "abc" (shortened and escaped as messages show values), a
// list, an object.
std::string Describe(const Value& v);

// A text as a message quotes it: in double quotes, shortened and escaped.
std::string Quoted(const std::string& text);

// The length of a UTF-8 text in UTF-16 code units, as a text box counts it.
std::size_t TextBoxLength(std::string_view utf8);

}  // namespace rastrel::scenario::json
