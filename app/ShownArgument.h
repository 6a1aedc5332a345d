#pragma once

#include <string>
#include <string_view>

// A command-line argument as a message may echo it, in quotes: at most 32 characters, each
// whole (a character of several UTF-8 bytes is never cut), the control characters as \xNN
// (C0 and DEL) or \u00NN (the C1 range U+0080 to U+009F, among them U+009B, the one-character
// control-sequence introducer) and bytes that are no UTF-8 as \xNN; "..." after a longer one.
// So a stray escape sequence or a pasted page never reaches the terminal.
std::string shownArgument(std::string_view utf8);
