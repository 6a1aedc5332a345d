#pragma once

#include "core/history/HistoryRecord.h"

#include <cstdint>

// The values a question played can have. A row outside them was not written by the game (or
// by a faulty one) and is left out of every figure.
inline constexpr std::int64_t kMostThinkingMs = 24LL * 60 * 60 * 1000;  // one day
inline constexpr int kHighestHintRung = 3;

// Profile, level, cards and time of play valid, thinking time from 0 to a day, hint rung from
// 0 to 3.
bool isSaneRecord(const HistoryRecord& question);
