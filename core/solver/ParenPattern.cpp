/*
 * Converts between expression texts and the counts of parentheses around each of their four
 * numbers.
 */
#include "core/solver/ParenPattern.h"

std::string writeExpression(const Hand& row, const OperatorTriple& ops,
                            const ParenPattern& pattern) {
    std::string text;
    text.reserve(20);
    for (int i = 0; i < 4; ++i) {
        text.append(pattern.opens[i], '(');
        // Two-digit cards take two characters: 12 is written as "12".
        if (row[i] >= 10) text += static_cast<char>('0' + row[i] / 10);
        text += static_cast<char>('0' + row[i] % 10);
        text.append(pattern.closes[i], ')');
        if (i < 3) text += ops[i];
    }
    return text;
}

ParenPattern readParenPattern(std::string_view text) {
    ParenPattern pattern;
    int slot = 0;
    bool afterNumber = false;
    for (char c : text) {
        if (slot > 3) break;
        if (c == '(') {
            ++pattern.opens[slot];
        } else if (c == ')') {
            ++pattern.closes[slot];
        } else if (c >= '0' && c <= '9') {
            afterNumber = true;
        } else if (afterNumber) {
            afterNumber = false;
            ++slot;
        }
    }
    return pattern;
}
