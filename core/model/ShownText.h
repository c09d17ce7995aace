#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace rastrel {

// A value longer than this many characters is shortened in messages...
inline constexpr std::size_t kShownTextLimit = 40;
// ...to this many of its first characters.
inline constexpr std::size_t kShownTextKept = 32;

// A value (UTF-8) made fit to stand in a message, a tooltip or an error line:
//
// - Characters are Unicode code points; a byte that does not belong to a
//   well-formed UTF-8 sequence counts as one character of its own. A lone
//   surrogate (U+D800..U+DFFF) written in three bytes as its neighbours in
//   the code are (ED A0..BF 80..BF, what a UTF-16 text with a lone
//   surrogate turns into) is one character too.
// - A value of at most 40 characters keeps all of them. A longer one keeps
//   its first 32, followed by "... (N characters)", where N is the number of
//   characters of the whole value: 131031 letters 'a' read
//   "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa... (131031 characters)".
// - In what is kept, the control characters (U+0000..U+001F, U+007F and
//   U+0080..U+009F) are written as escapes: tab, line feed and carriage
//   return as \t, \n and \r, the other ASCII ones as \x and two lower-case
//   hex digits (escape is \x1b), the others as \u and four hex digits
//   (\u0085). So are, as \u and four hex digits, the characters that turn
//   the direction of the text around them (the bidirectional embeddings,
//   overrides and isolates U+202A..U+202E and U+2066..U+2069, the marks
//   U+200E, U+200F and U+061C: "x\u202e") and lone surrogates ("\ud800").
//   A malformed byte is written as \x and its two hex digits (\xff), so an
//   escape \x80..\xff always means a malformed byte. Every other character,
//   a backslash included, is kept as it is.
//
// The length limits apply to the characters of the value, not to the
// escapes: 40 control characters are not shortened, and read as 40 escapes.
// The result is always well-formed UTF-8 without control characters, and
// reads in the same direction after the value as before it.
std::string ShortenForMessage(std::string_view utf8);

}  // namespace rastrel
