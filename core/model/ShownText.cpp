#include "model/ShownText.h"

#include <cstdint>

namespace rastrel {
namespace {

// One character of a UTF-8 text: its code point and how many bytes it took,
// or, for a malformed byte, valid = false and a length of 1. A surrogate
// (U+D800..U+DFFF, which UTF-8 cannot hold) written in three bytes as the
// other characters of its range are is one character, valid, of that code.
struct Character {
    char32_t code = 0;
    std::size_t length = 1;
    bool valid = false;
};

bool IsSurrogate(char32_t code) { return code >= 0xD800 && code <= 0xDFFF; }

// The characters that change how the text around them reads: the
// bidirectional embeddings, overrides and isolates (U+202A..U+202E,
// U+2066..U+2069) and marks (U+200E, U+200F, U+061C). Shown as they are,
// they could turn the rest of a message round.
bool IsDirectionControl(char32_t code) {
    return (code >= 0x202A && code <= 0x202E) || (code >= 0x2066 && code <= 0x2069) ||
           code == 0x200E || code == 0x200F || code == 0x061C;
}

bool IsContinuation(unsigned char b) { return (b & 0xC0) == 0x80; }

Character NextCharacter(std::string_view s) {
    const auto lead = static_cast<unsigned char>(s[0]);
    if (lead < 0x80) return {lead, 1, true};
    std::size_t length = 0;
    char32_t code = 0, least = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, code = lead & 0x1Fu, least = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, code = lead & 0x0Fu, least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, code = lead & 0x07u, least = 0x10000;
    } else {
        return {};
    }
    if (s.size() < length) return {};
    for (std::size_t i = 1; i < length; ++i) {
        const auto b = static_cast<unsigned char>(s[i]);
        if (!IsContinuation(b)) return {};
        code = (code << 6) | (b & 0x3Fu);
    }
    // Over-long forms and values beyond U+10FFFF are malformed.
    if (code < least || code > 0x10FFFF) return {};
    return {code, length, true};
}

void AppendHex(std::string& out, std::uint32_t value, int digits) {
    static constexpr char kHex[] = "0123456789abcdef";
    for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4) out += kHex[(value >> shift) & 0xF];
}

// Appends one character as it is shown.
void AppendShown(std::string& out, std::string_view bytes, const Character& c) {
    if (!c.valid) {
        out += "\\x";
        AppendHex(out, static_cast<unsigned char>(bytes[0]), 2);
    } else if (c.code == '\t') {
        out += "\\t";
    } else if (c.code == '\n') {
        out += "\\n";
    } else if (c.code == '\r') {
        out += "\\r";
    } else if (c.code < 0x20 || c.code == 0x7F) {
        out += "\\x";
        AppendHex(out, c.code, 2);
    } else if ((c.code >= 0x80 && c.code <= 0x9F) || IsSurrogate(c.code) ||
               IsDirectionControl(c.code)) {
        out += "\\u";
        AppendHex(out, c.code, 4);
    } else {
        out.append(bytes.substr(0, c.length));
    }
}

}  // namespace

std::string ShortenForMessage(std::string_view utf8) {
    std::string out;
    std::size_t count = 0;
    std::size_t keptSize = 0;  // the size of out after the first 32 characters
    for (std::string_view rest = utf8; !rest.empty(); ++count) {
        const Character c = NextCharacter(rest);
        if (count < kShownTextLimit) AppendShown(out, rest, c);
        if (count + 1 == kShownTextKept) keptSize = out.size();
        rest.remove_prefix(c.length);
    }
    if (count <= kShownTextLimit) return out;
    out.resize(keptSize);
    return out + "... (" + std::to_string(count) + " characters)";
}

}  // namespace rastrel
