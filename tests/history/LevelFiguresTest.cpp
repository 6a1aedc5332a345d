#include "HistoryRows.h"
#include "RawHistory.h"
#include "core/history/HistoryFigures.h"
#include "core/history/HistoryQueueFile.h"
#include "core/history/HistorySchema.h"
#include "core/history/HistorySeries.h"
#include "core/history/HistoryStore.h"
#include "core/history/LevelFigures.h"
#include "core/history/PracticeSelection.h"
#include "core/sqlite/SqliteConnection.h"
#include "core/sqlite/SqliteTransaction.h"
#include "support/HistorySeriesOracle.h"
#include "support/TempDataHome.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <random>
#include <vector>

namespace {

using Q = QuestionOutcome;

const QDate kToday(2024, 6, 30);

// The bins as the statistics window draws them, from the rows: of one width up to the one
// holding the 95th percentile of the solve times, the longer times in an overflow bin.
std::vector<TimeBin> binsOf(const std::vector<HistoryRecord>& rows, int profile, int level) {
    std::vector<std::int64_t> times;
    for (const HistoryRecord& q : rows)
        if (history_oracle::counts(q, profile, level) && isOwnSolve(q))
            times.push_back(q.thinkingMs);
    if (times.empty()) return {};
    std::sort(times.begin(), times.end());
    const std::int64_t p95 = times[(times.size() - 1) * 95 / 100];
    const std::int64_t width = timeBinWidth(p95, kMostTimeBins - 1);
    std::vector<TimeBin> bins;
    for (std::int64_t from = 0; from <= p95; from += width) bins.push_back({from, from + width});
    const std::int64_t end = bins.back().toMs;
    TimeBin overflow{end, end, 0, true};
    for (std::int64_t t : times)
        ++(t < end ? bins[static_cast<std::size_t>(t / width)] : overflow).count;
    if (overflow.count > 0) bins.push_back(overflow);
    return bins;
}

class LevelFiguresTest : public testing::Test {
protected:
    LevelFigures figuresAt(int profile, int level) {
        const auto figures = store.levelFigures(profile, level, kToday);
        EXPECT_TRUE(figures.has_value());
        return figures.value_or(LevelFigures{});
    }

    TempDataHome home;
    HistoryStore store;
};

}  // namespace

// The figures SQLite computes are those of the rows read back one by one: counts, hints,
// median and best time, a bar per day (each at the player's local date, offsets east and west
// of UTC), the hands with their median times, and the questions of practice rounds.
TEST_F(LevelFiguresTest, computedFiguresAgreeWithTheRowsReadBack) {
    std::mt19937 random(7);
    const std::array<Q, 4> outcomes = {Q::Right, Q::Right, Q::Wrong, Q::Skipped};
    int practised = 0;
    for (int i = 0; i < 900; ++i) {
        std::array<int, 4> cards{};
        for (int& card : cards) card = static_cast<int>(random() % 13) + 1;
        HistoryRecord q = played(static_cast<int>(random() % 2), static_cast<int>(random() % 3),
                                 cards, outcomes[random() % 4], random() % 200'000,
                                 kToday.addDays(-static_cast<int>(random() % 60)));
        q.playedAt = QDateTime(q.playedAt.date(), QTime(random() % 24, random() % 60),
                               QTimeZone(static_cast<int>(random() % 27 - 12) * 3600));
        q.hintRung = static_cast<int>(random() % 4);
        q.practice = random() % 5 == 0;
        if (q.practice && q.profile == 1 && q.level == 2) ++practised;
        ASSERT_TRUE(store.record(q));
    }
    const auto rows = store.rowsFor(1);
    ASSERT_TRUE(rows.has_value());
    for (int level = 0; level < 3; ++level) {
        SCOPED_TRACE(level);
        const LevelFigures sql = figuresAt(1, level);
        EXPECT_GT(sql.figures.played, 100);
        EXPECT_EQ(sql.figures, historyFigures(*rows, 1, level));
        EXPECT_EQ(sql.periods, dailyProgress(*rows, 1, level));
        EXPECT_EQ(sql.hands, handScatter(*rows, 1, level));
        if (level == 2) {
            EXPECT_EQ(sql.practiceQuestions, practised);
        }
        EXPECT_EQ(sql.profileQuestions,
                  std::count_if(rows->begin(), rows->end(),
                                [](const HistoryRecord& q) { return !q.daily; }));
    }
    EXPECT_EQ(figuresAt(5, 0), LevelFigures{});
}

// The bins reach the 95th percentile of the solve times in at most 11 bins of a round width;
// longer times share one last bin, absent when there are none.
TEST_F(LevelFiguresTest, binsEndAtThe95thPercentileWithAnOverflowBin) {
    for (int s = 1; s <= 95; ++s)
        ASSERT_TRUE(store.record(played(0, 0, {1, 1, 4, 6}, Q::Right, s * 1000)));
    for (int s = 0; s < 5; ++s)
        ASSERT_TRUE(store.record(played(0, 0, {1, 1, 4, 6}, Q::Right, 3'600'000)));
    ASSERT_TRUE(store.record(played(0, 0, {1, 1, 4, 6}, Q::Wrong, 9'000'000)));
    ASSERT_TRUE(store.record(played(0, 1, {1, 1, 4, 6}, Q::Right, 7'500)));

    std::vector<TimeBin> expected;
    for (int k = 0; k < 10; ++k) expected.push_back({k * 10'000, (k + 1) * 10'000, 10});
    expected[0].count = 9;
    expected[9].count = 6;
    expected.push_back({100'000, 100'000, 5, true});
    EXPECT_EQ(figuresAt(0, 0).bins, expected);
    EXPECT_EQ(figuresAt(0, 1).bins, (std::vector<TimeBin>{{0, 1'000, 0},
                                                          {1'000, 2'000, 0},
                                                          {2'000, 3'000, 0},
                                                          {3'000, 4'000, 0},
                                                          {4'000, 5'000, 0},
                                                          {5'000, 6'000, 0},
                                                          {6'000, 7'000, 0},
                                                          {7'000, 8'000, 1}}));
}

// The last 90 days have a bar each; older play is shown by weeks from Monday while it spans
// a year at most, by calendar months when it goes back further. Each bar knows its days of
// play.
TEST_F(LevelFiguresTest, olderPlayIsShownByWeeksOrMonths) {
    const QDate firstRecent = kToday.addDays(-89);  // 2024-04-02, a Tuesday
    for (const QDate day : {kToday, firstRecent, firstRecent.addDays(-1), QDate(2024, 1, 3)})
        ASSERT_TRUE(store.record(played(0, 0, {1, 1, 4, 6}, Q::Right, 2'000, day)));
    ASSERT_TRUE(store.record(played(0, 0, {1, 1, 4, 6}, Q::Wrong, 9'000, QDate(2024, 1, 7))));

    const auto bars = [](const LevelFigures& f) {
        QStringList text;
        for (const DayProgress& bar : f.periods)
            text << QStringLiteral("%1+%2(%3):%4/%5")
                        .arg(bar.day.toString(Qt::ISODate))
                        .arg(bar.days)
                        .arg(bar.daysPlayed)
                        .arg(bar.solved)
                        .arg(bar.played);
        return text;
    };
    EXPECT_EQ(bars(figuresAt(0, 0)), (QStringList{"2024-01-01+7(2):1/2", "2024-04-01+1(1):1/1",
                                                  "2024-04-02+1(1):1/1", "2024-06-30+1(1):1/1"}));

    ASSERT_TRUE(store.record(played(0, 0, {1, 1, 4, 6}, Q::Right, 2'000, QDate(2021, 2, 14))));
    EXPECT_EQ(bars(figuresAt(0, 0)),
              (QStringList{"2021-02-01+28(1):1/1", "2024-01-01+31(2):1/2", "2024-04-01+1(1):1/1",
                           "2024-04-02+1(1):1/1", "2024-06-30+1(1):1/1"}));
}

// The counts the figures read are kept with the rows: a row another program spoils or
// deletes, a profile cleared, and a file moved from version 2 all give the figures of the rows
// read back.
TEST_F(LevelFiguresTest, countsFollowEveryChangeOfTheRows) {
    std::mt19937 random(11);
    const std::array<Q, 4> outcomes = {Q::Right, Q::Wrong, Q::Skipped, Q::Unanswered};
    for (int i = 0; i < 300; ++i) {
        HistoryRecord q =
            played(static_cast<int>(random() % 2), 0, {1 + static_cast<int>(random() % 3), 4, 6, 8},
                   outcomes[random() % 4], random() % 50'000,
                   kToday.addDays(-static_cast<int>(random() % 80)));
        q.hintRung = static_cast<int>(random() % 4);
        // Now and then the hand of the day, which no level's figure counts.
        if (i % 10 == 0) q.daily = DailyMark{q.playedAt.date(), 9'000};
        ASSERT_TRUE(store.record(q));
    }
    const auto agrees = [this](const char* step) {
        SCOPED_TRACE(step);
        const auto rows = store.rowsFor(1);
        ASSERT_TRUE(rows.has_value());
        const LevelFigures sql = figuresAt(1, 0);
        EXPECT_EQ(sql.figures, historyFigures(*rows, 1, 0));
        EXPECT_EQ(sql.periods, dailyProgress(*rows, 1, 0));
        EXPECT_EQ(sql.hands, handScatter(*rows, 1, 0));
        EXPECT_EQ(store.practiceHands(1, 0), practiceHands(*rows, 1));
        EXPECT_EQ(sql.profileQuestions,
                  std::count_if(rows->begin(), rows->end(),
                                [](const HistoryRecord& q) { return !q.daily; }));
    };
    agrees("written");
    // Two solves alike in every way, on the same day: taking out one keeps the other.
    for (int twice = 0; twice < 2; ++twice)
        ASSERT_TRUE(store.record(played(1, 0, {12, 13, 1, 10}, Q::Right, 7'000, kToday)));
    agrees("with two solves alike");
    rawhistory::query(
        "DELETE FROM questions WHERE id = (SELECT max(id) FROM questions WHERE card1 = 12)");
    agrees("one of the two taken out");
    rawhistory::query(
        "UPDATE questions SET thinking_ms = -5 WHERE id IN (SELECT id FROM questions"
        " WHERE profile = 1 AND outcome = 'right' LIMIT 3);"
        "UPDATE questions SET outcome = 'right', hint_rung = 0 WHERE id IN (SELECT id FROM"
        " questions WHERE profile = 1 AND outcome = 'wrong' LIMIT 4);"
        "DELETE FROM questions WHERE id IN (SELECT id FROM questions WHERE profile = 1 LIMIT 20)");
    agrees("changed by another program");

    // The same rows in a version-2 file are counted when the file is moved on.
    const QStringList rows =
        rawhistory::query("SELECT count(*) FROM questions WHERE profile = 1 AND thinking_ms >= 0");
    rawhistory::query(
        "DROP VIEW daily_results; DROP TABLE rounds;"
        "DROP TABLE play_days; DROP TABLE play_questions; DROP TABLE play_solves;"
        "DROP TABLE play_times; DROP TABLE play_ms; DROP TABLE play_medians;"
        "CREATE TABLE old AS SELECT id, profile, level, question, card1, card2, card3, card4,"
        " outcome, thinking_ms, strftime('%Y-%m-%dT%H:%M:%f', played_ms / 1000.0, 'unixepoch')"
        " || '+00:00' AS played_at, hint_rung, NULL AS solution_class FROM questions;"
        "DROP TABLE questions; ALTER TABLE old RENAME TO questions; PRAGMA user_version = 2;");
    HistoryStore reopened;
    const auto moved = reopened.rowsFor(1);
    ASSERT_TRUE(moved.has_value());
    EXPECT_EQ(QString::number(moved->size()), rows.value(0));
    const auto sql = reopened.levelFigures(1, 0, kToday);
    ASSERT_TRUE(sql.has_value());
    EXPECT_EQ(sql->figures, historyFigures(*moved, 1, 0));
    EXPECT_EQ(sql->periods, dailyProgress(*moved, 1, 0));
    EXPECT_EQ(sql->hands, handScatter(*moved, 1, 0));
    EXPECT_EQ(reopened.practiceHands(1, 0), practiceHands(*moved, 1));

    ASSERT_TRUE(reopened.clearProfile(1));
    EXPECT_EQ(reopened.levelFigures(1, 0, kToday), LevelFigures{});
    EXPECT_EQ(rawhistory::query("SELECT count(*) FROM play_days WHERE profile = 1"),
              QStringList{"0"});
    EXPECT_EQ(rawhistory::query("SELECT count(*) FROM play_questions WHERE profile = 1"),
              QStringList{"0"});
    for (const char* table : {"play_solves", "play_times", "play_ms", "play_medians"})
        EXPECT_EQ(rawhistory::query(QStringLiteral("SELECT count(*) FROM %1 WHERE profile = 1")
                                        .arg(QLatin1String(table))),
                  QStringList{"0"})
            << table;
}

// Each bar's median is that of the own solves of its days: a single day, a whole week or month,
// and the part of a week or month just before the single days. Ties, even counts, rows
// another program deletes or changes, and times moved to another day, week or month, hand or
// tenth of a second are followed.
TEST_F(LevelFiguresTest, eachBarsMedianIsThatOfItsDays) {
    std::mt19937 random(5);
    const auto barMedians = [](const std::vector<HistoryRecord>& rows, const LevelFigures& f) {
        std::vector<std::optional<std::int64_t>> medians;
        for (const DayProgress& bar : f.periods) {
            std::vector<std::int64_t> times;
            for (const HistoryRecord& q : rows)
                if (q.level == 0 && !q.daily && isSaneRecord(q) && isOwnSolve(q) &&
                    q.playedAt.date() >= bar.day && q.playedAt.date() < bar.day.addDays(bar.days))
                    times.push_back(q.thinkingMs);
            medians.push_back(medianMs(times));
        }
        return medians;
    };
    const auto shown = [](const LevelFigures& f) {
        std::vector<std::optional<std::int64_t>> medians;
        for (const DayProgress& bar : f.periods) medians.push_back(bar.medianSolveMs);
        return medians;
    };
    const std::array<Q, 3> outcomes = {Q::Right, Q::Right, Q::Wrong};
    for (const int span : {200, 1100}) {  // weeks, then months
        SCOPED_TRACE(span);
        for (int i = 0; i < 400; ++i) {
            // Few distinct times, so that ties are common.
            HistoryRecord q =
                played(0, 0, {1 + static_cast<int>(random() % 4), 4, 6, 8}, outcomes[random() % 3],
                       1'000 * (random() % 40), kToday.addDays(-static_cast<int>(random() % span)));
            q.hintRung = random() % 6 == 0 ? 3 : 0;
            ASSERT_TRUE(store.record(q));
        }
        const auto agrees = [&](const char* step) {
            SCOPED_TRACE(step);
            const auto rows = store.rowsFor(0);
            ASSERT_TRUE(rows.has_value());
            const LevelFigures f = figuresAt(0, 0);
            EXPECT_EQ(shown(f), barMedians(*rows, f));
            EXPECT_EQ(f.figures, historyFigures(*rows, 0, 0));
            EXPECT_EQ(f.hands, handScatter(*rows, 0, 0));
            EXPECT_EQ(f.bins, binsOf(*rows, 0, 0));
        };
        agrees("written");
        rawhistory::query(
            "DELETE FROM questions WHERE id IN (SELECT id FROM questions WHERE id % 7 = 0);"
            "UPDATE questions SET thinking_ms = thinking_ms + 50 WHERE id % 5 = 0;"
            "UPDATE questions SET played_ms = played_ms - 86400000 * 9 WHERE id % 11 = 0;"
            "UPDATE questions SET card1 = 13 WHERE id % 13 = 0;");
        agrees("changed by another program");
    }
}

// A file of the layout before the solve times were kept gains them, for the rows it holds,
// when it is moved on.
TEST_F(LevelFiguresTest, aFileOfTheLayoutBeforeGainsItsSolveTimes) {
    {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(HistoryStore::filePath()).path()));
        SqliteConnection db(HistoryStore::filePath(), SqliteConnection::Access::Create);
        ASSERT_TRUE(migrateHistorySchema(db, 6));
        std::mt19937 random(3);
        std::deque<HistoryRecord> rows;
        for (int i = 0; i < 500; ++i) {
            HistoryRecord q = played(static_cast<int>(random() % 2), static_cast<int>(random() % 2),
                                     {1 + static_cast<int>(random() % 5), 3, 9, 12},
                                     random() % 4 == 0 ? Q::Skipped : Q::Right, random() % 30'000,
                                     kToday.addDays(-static_cast<int>(random() % 500)));
            if (i % 25 == 0) q.daily = DailyMark{q.playedAt.date(), 9'000};
            rows.push_back(q);
        }
        const std::string insert = std::string("INSERT INTO questions(") + kQuestionColumns +
                                   ") VALUES(" + kQuestionParameters + ")";
        SqliteTransaction transaction(db);
        ASSERT_TRUE(insertQuestions(db, insert.c_str(), rows) && transaction.commit());
    }
    ASSERT_EQ(rawhistory::userVersion(), 6);
    const auto rows = store.rowsFor(1);
    ASSERT_TRUE(rows.has_value());
    EXPECT_EQ(rawhistory::userVersion(), kHistorySchemaVersion);
    for (int level = 0; level < 2; ++level) {
        SCOPED_TRACE(level);
        const LevelFigures f = figuresAt(1, level);
        EXPECT_GT(f.figures.solved, 50);
        EXPECT_EQ(f.figures, historyFigures(*rows, 1, level));
        EXPECT_EQ(f.hands, handScatter(*rows, 1, level));
        EXPECT_EQ(f.bins, binsOf(*rows, 1, level));
    }
}
