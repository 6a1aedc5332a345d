#pragma once

#include "core/history/HistoryRecord.h"

#include <QDate>

#include <cstdint>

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
