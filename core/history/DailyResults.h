#pragma once

#include <QDate>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

class SqliteConnection;

// A profile's result of one day's hand of the day: the first time it was played that day.
// Playing the hand again the same day changes none of it.
struct DailyHandResult {
    QDate day;
    bool solved = false;  // answered right before the whole solution was shown
    std::int64_t thinkingMs = 0;
    int hintRung = 0;  // the highest rung asked for, 0 for none
    std::optional<QString> solutionClass;
    std::int64_t peopleMedianMs = 0;  // people's median time for the hand

    bool operator==(const DailyHandResult&) const = default;
};

// The profile's day results, oldest day first; nothing when the file cannot be read.
std::optional<std::vector<DailyHandResult>> readDailyResults(SqliteConnection& db, int profile);
