#pragma once

#include "core/history/QuestionOutcome.h"
#include "core/state/HintRung.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <string>

// A question that was the hand of the day: the local date whose hand it is, and people's
// median time for that hand when it was played.
struct DailyMark {
    QDate day;
    std::int64_t peopleMedianMs = 0;

    bool operator==(const DailyMark&) const = default;
};

// One question played, as the history keeps it.
struct HistoryRecord {
    int profile = 0;           // 0 to 8
    int level = 0;             // 0 beginner, 1 intermediate, 2 advanced
    std::string questionText;  // the bank's text of the question, as dealt
    std::array<int, 4> cards{};
    QuestionOutcome outcome = QuestionOutcome::Right;
    std::int64_t thinkingMs = 0;  // paused time not counted
    int hintRung = 0;             // the highest hint rung used, 0 for none
    std::optional<QString> solutionClass;
    QDateTime playedAt;     // when the question left the table, with the player's local offset
    bool practice = false;  // played in a practice round
    // Set for the hand of the day, which the levels' figures leave out.
    std::optional<DailyMark> daily;

    bool operator==(const HistoryRecord&) const = default;
};

// Answered right by the player, not after the whole solution was shown: what the success rate
// and the solve times count.
inline bool isOwnSolve(const HistoryRecord& q) {
    return q.outcome == QuestionOutcome::Right && q.hintRung < kWholeSolutionRung;
}

// The values a question played can have. A row outside them was not written by the game (or
// by a faulty one) and is left out of every figure.
inline constexpr std::int64_t kMostThinkingMs = 24LL * 60 * 60 * 1000;  // one day
inline constexpr int kHighestHintRung = 3;
// Times of play: from 1970 to the end of year 9999 (UTC), at most 18 hours off UTC.
inline constexpr std::int64_t kLatestPlayedMs = 253'402'300'799'999;
inline constexpr int kWidestOffsetSeconds = 18 * 60 * 60;

// The first date a hand of the day can have: days are counted from it.
inline const QDate kFirstDailyDay{1970, 1, 1};

// Profile, level, cards and time of play valid, thinking time from 0 to a day, hint rung from
// 0 to 3, time of play within the bounds above; a hand of the day's date from kFirstDailyDay
// to the end of year 9999 and its people's median from 0 to a day.
bool isSaneRecord(const HistoryRecord& question);
