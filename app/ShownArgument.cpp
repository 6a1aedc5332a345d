/*
 * Builds the quoted echo of an argument one character at a time. decode reads a single UTF-8
 * sequence, and shownArgument either copies it or writes an escape, stopping after 32 characters.
 * A byte that starts no valid sequence is escaped on its own, so the loop always moves on.
 */
#include "app/ShownArgument.h"

#include <cstdio>

namespace {

constexpr std::size_t kShownCharacters = 32;

// The length of the UTF-8 character at the start of text and its code point; 0 when the
// bytes there are no UTF-8 (a stray continuation, a cut or overlong sequence, a surrogate).
std::size_t decode(std::string_view text, char32_t& codePoint) {
    const auto byte = [&text](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    char32_t smallest = 0;
    if (lead < 0x80) {
        codePoint = lead;
        return 1;
    }
    if (lead >= 0xc0 && lead < 0xe0) {
        length = 2;
        codePoint = lead & 0x1f;
        smallest = 0x80;
    } else if (lead >= 0xe0 && lead < 0xf0) {
        length = 3;
        codePoint = lead & 0x0f;
        smallest = 0x800;
    } else if (lead >= 0xf0 && lead < 0xf5) {
        length = 4;
        codePoint = lead & 0x07;
        smallest = 0x10000;
    } else {
        return 0;
    }
    // A sequence cut short by the end of the text counts as no UTF-8.
    if (text.size() < length) return 0;
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(k) & 0xc0) != 0x80) return 0;
        codePoint = codePoint << 6 | (byte(k) & 0x3f);
    }
    // This rejects overlong forms: 0xc0 0x80 decodes to 0, below the smallest two-byte value 0x80,
    // so it returns 0.
    if (codePoint < smallest || codePoint > 0x10ffff ||
        (codePoint >= 0xd800 && codePoint <= 0xdfff))
        return 0;
    return length;
}

std::string escaped(const char* format, unsigned value) {
    char text[8];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

}  // namespace

std::string shownArgument(std::string_view utf8) {
    std::string shown = "'";
    std::size_t characters = 0;
    while (!utf8.empty() && characters < kShownCharacters) {
        char32_t codePoint = 0;
        const std::size_t length = decode(utf8, codePoint);
        if (length == 0)
            shown += escaped("\\x%02x", static_cast<unsigned char>(utf8[0]));
        else if (codePoint < 0x20 || codePoint == 0x7f)
            shown += escaped("\\x%02x", static_cast<unsigned>(codePoint));
        else if (codePoint >= 0x80 && codePoint <= 0x9f)
            shown += escaped("\\u%04x", static_cast<unsigned>(codePoint));
        else
            shown += utf8.substr(0, length);
        // After an invalid byte only that byte is skipped, and it still counts as one of the 32
        // characters.
        utf8.remove_prefix(length == 0 ? 1 : length);
        ++characters;
    }
    if (!utf8.empty()) shown += "...";
    return shown + "'";
}
