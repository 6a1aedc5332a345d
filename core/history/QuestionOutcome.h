#pragma once

#include <QString>

#include <optional>

// How a question left the table.
enum class QuestionOutcome {
    Right,       // answered with 24
    Wrong,       // left unsolved after at least one wrong answer
    Skipped,     // left with 下一题 without an answer
    Unanswered,  // still unanswered when the challenge ended
};

// The outcome of a question as it leaves the table: solved, whether any answer on it was
// wrong, and whether 下一题 (rather than the end of the challenge) took it away.
QuestionOutcome outcomeOf(bool solved, bool answeredWrong, bool leftWithNext);

// The word the history file keeps for an outcome ("right", "wrong", "skipped",
// "unanswered"), and back; nothing for any other word.
QString outcomeCode(QuestionOutcome outcome);
std::optional<QuestionOutcome> outcomeFromCode(const QString& code);
