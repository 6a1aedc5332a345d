/*
 * Turns the way a question ends into one of four outcomes, and converts outcomes to and from the
 * words the history file stores. Both directions read the same table, so they always agree.
 */
#include "core/history/QuestionOutcome.h"

#include <array>
#include <utility>

namespace {

const std::array<std::pair<QuestionOutcome, const char*>, 4> kCodes = {{
    {QuestionOutcome::Right, "right"},
    {QuestionOutcome::Wrong, "wrong"},
    {QuestionOutcome::Skipped, "skipped"},
    {QuestionOutcome::Unanswered, "unanswered"},
}};

}  // namespace

// Solving wins over any wrong answer, so a hand answered wrong and then right gives Right. Only an
// unsolved question falls through to Wrong, then Skipped, then Unanswered.
QuestionOutcome outcomeOf(bool solved, bool answeredWrong, bool leftWithNext) {
    if (solved) return QuestionOutcome::Right;
    if (answeredWrong) return QuestionOutcome::Wrong;
    return leftWithNext ? QuestionOutcome::Skipped : QuestionOutcome::Unanswered;
}

QString outcomeCode(QuestionOutcome outcome) {
    for (const auto& [value, code] : kCodes)
        if (value == outcome) return QString::fromLatin1(code);
    return {};
}

std::optional<QuestionOutcome> outcomeFromCode(const QString& code) {
    for (const auto& [value, text] : kCodes)
        if (code == QLatin1String(text)) return value;
    return std::nullopt;
}
