/*
 * Builds a HistoryRecord for tests from a profile, level, hand, outcome and thinking time, filling
 * the question text and time of play in one fixed form.
 */
#pragma once

#include "core/history/HistoryRecord.h"

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <QTimeZone>

#include <string>

// A question of the bank's text form ("12" prefix, numbers joined by "b") as played.
inline HistoryRecord played(int profile, int level, std::array<int, 4> cards,
                            QuestionOutcome outcome, std::int64_t thinkingMs,
                            QDate day = QDate(2024, 5, 1)) {
    HistoryRecord q;
    q.profile = profile;
    q.level = level;
    q.cards = cards;
    // For cards {3, 3, 8, 8} this gives "123b3b8b8".
    q.questionText = "12" + std::to_string(cards[0]) + "b" + std::to_string(cards[1]) + "b" +
                     std::to_string(cards[2]) + "b" + std::to_string(cards[3]);
    q.outcome = outcome;
    q.thinkingMs = thinkingMs;
    // Every row gets the same clock time and +08:00 offset, so rows differ in time of play only by
    // day.
    q.playedAt = QDateTime(day, QTime(21, 4, 5, 120), QTimeZone(8 * 3600));
    return q;
}
