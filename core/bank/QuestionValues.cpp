/*
 * Turns a question text into its four card values: readQuestionValues cuts off the level's prefix,
 * then reads one number from each 'b'-separated field through leadingNumber, which parses like
 * atol but clamps to the int range.
 */
#include "core/bank/QuestionValues.h"

#include <cctype>
#include <climits>

namespace {

// atol on the start of the text, saturated to int so that long digit runs cannot overflow.
int leadingNumber(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    long long value = 0;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
        value = value * 10 + (text[i] - '0');
        // Once the value passes INT_MAX it is pinned at INT_MAX + 1, so more digits cannot
        // overflow long long, and a negated value still reaches INT_MIN: "-9999999999" gives
        // INT_MIN, "9999999999" gives INT_MAX.
        if (value > INT_MAX) value = INT_MAX + 1LL;
    }
    if (negative) value = -value;
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

}  // namespace

std::array<int, 4> readQuestionValues(const std::string& text, int level) {
    std::string rest = text;
    // The added '1' makes the 3-character skip below remove only the '9' and the character after
    // it, leaving the same rest as a 2-character prefix would.
    if (level == 2 && !rest.empty() && rest[0] == '9') rest.insert(rest.begin(), '1');
    const std::size_t prefix = level == 2 ? 3 : 2;
    // A text no longer than its prefix leaves nothing, so all four values come out 0.
    rest = rest.size() > prefix ? rest.substr(prefix) : std::string();

    std::array<int, 4> values{};
    for (std::size_t i = 0; i < values.size(); ++i) {
        values[i] = leadingNumber(rest);
        // Without another 'b' the rest becomes empty, so every value still to be read is 0.
        const std::size_t separator = rest.find('b');
        rest = separator == std::string::npos ? std::string() : rest.substr(separator + 1);
    }
    return values;
}
