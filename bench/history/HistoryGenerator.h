#pragma once

#include "core/history/HistorySchema.h"

#include <QDate>
#include <QString>

// Histories of a given size shaped like real play, of the bank's questions: nine profiles, the
// first playing about half of all questions and the others less and less; five years of dates up to
// lastDay, busier lately, mostly in the evening at UTC+8; most questions at the beginner level;
// solve times spread log-normally around a level's typical time; some hints, some practice rounds.
struct HistoryShape {
    long long rows = 1000;
    int version = kHistorySchemaVersion;  // 2: the older layout, times of play as text
    QDate lastDay = QDate::currentDate();
    unsigned seed = 24;
};

inline constexpr int kMostPlayedProfile = 0;

// Writes a new history file at path (an existing one is replaced). False on failure.
bool generateHistory(const QString& path, const HistoryShape& shape);
