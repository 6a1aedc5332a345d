#include "HistoryRows.h"
#include "RawHistory.h"
#include "core/history/HistoryQueueFile.h"
#include "core/history/HistorySchema.h"
#include "core/history/HistoryStore.h"
#include "core/sqlite/SqliteConnection.h"
#include "support/TempDataHome.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

class DailyResultsTest : public testing::Test {
protected:
    TempDataHome home;
    HistoryStore store;
};

const QDate kToday(2024, 5, 1);

HistoryRecord dailyPlayed(int profile, QDate day, QuestionOutcome outcome, std::int64_t ms,
                          int rung = 0) {
    HistoryRecord q = played(profile, 0, {1, 2, 3, 4}, outcome, ms, day);
    q.hintRung = rung;
    if (outcome == QuestionOutcome::Right) q.solutionClass = QStringLiteral("(1+2+3)*4");
    q.daily = DailyMark{day, 12'500};
    return q;
}

// What the statistics window shows of the profile at level 0 today.
LevelFigures figuresOf(HistoryStore& store, int profile) {
    return store.levelFigures(profile, 0, kToday).value_or(LevelFigures{});
}

}  // namespace

// A file of the layout before the hand of the day keeps its rows and its levels' figures; the
// hand of the day's rows are marked, kept out of those figures, and each day's first one is
// the profile's result of that day, whatever is played after it that day.
TEST_F(DailyResultsTest, aDaysFirstPlayIsItsResultAndTheLevelsFiguresLeaveTheHandOut) {
    // A file an older game wrote, with one question of a level played.
    rawhistory::writeVersionOneFile(
        QStringLiteral("(2, 0, '123b3b8b8', 3, 3, 8, 8, 'right', 40000,"
                       " '2024-04-29T08:15:00.000+08:00')"));
    const LevelFigures before = figuresOf(store, 2);
    ASSERT_EQ(before.figures.played, 1);

    const QDate day(2024, 4, 30);
    ASSERT_TRUE(store.record(dailyPlayed(2, day, QuestionOutcome::Skipped, 9'000)));
    ASSERT_TRUE(store.record(dailyPlayed(2, day, QuestionOutcome::Right, 3'000)));
    ASSERT_TRUE(store.record(dailyPlayed(2, kToday, QuestionOutcome::Right, 20'000, 2)));
    ASSERT_TRUE(store.record(dailyPlayed(5, kToday, QuestionOutcome::Right, 8'000, 3)));

    EXPECT_EQ(rawhistory::userVersion(), kHistorySchemaVersion);
    EXPECT_EQ(figuresOf(store, 2), before);
    EXPECT_EQ(figuresOf(store, 5).figures.played, 0);

    const auto results = store.dailyResults(2);
    ASSERT_TRUE(results.has_value());
    const std::vector<DailyHandResult> expected = {
        {day, false, 9'000, 0, std::nullopt, 12'500},
        {kToday, true, 20'000, 2, QStringLiteral("(1+2+3)*4"), 12'500},
    };
    EXPECT_EQ(*results, expected);
    // The whole solution shown before the right answer: played, not solved.
    const auto other = store.dailyResults(5);
    ASSERT_TRUE(other.has_value() && other->size() == 1u);
    EXPECT_FALSE(other->front().solved);
    EXPECT_EQ(other->front().hintRung, 3);

    // The marked rows come back marked; clearing the profile clears its days too.
    const auto rows = store.rowsFor(2);
    ASSERT_TRUE(rows.has_value() && rows->size() == 4u);
    EXPECT_FALSE(rows->front().daily.has_value());
    EXPECT_EQ(rows->back().daily, (DailyMark{kToday, 12'500}));
    ASSERT_TRUE(store.clearProfile(2));
    EXPECT_EQ(store.dailyResults(2), std::vector<DailyHandResult>{});
    EXPECT_EQ(rawhistory::query("PRAGMA integrity_check"), QStringList{"ok"});
}

// Questions an earlier game kept in the queue file, in its layout without the hand of the
// day's columns, are moved into the history with the next question.
TEST_F(DailyResultsTest, aQueueFileOfTheEarlierLayoutTakesTheHandOfTheDay) {
    QDir().mkpath(QFileInfo(HistoryQueueFile::filePath()).path());
    {
        SqliteConnection queue(HistoryQueueFile::filePath(), SqliteConnection::Access::Create);
        ASSERT_TRUE(queue.execute(
            "CREATE TABLE questions(profile, level, question, card1, card2, card3, card4,"
            " outcome, thinking_ms, played_ms, utc_offset_min, hint_rung, solution_class,"
            " practice);"
            "INSERT INTO questions VALUES(1, 0, '123b3b8b8', 3, 3, 8, 8, 'wrong', 500,"
            " 1714568645120, 480, 0, NULL, 0);"));
    }
    ASSERT_TRUE(store.record(dailyPlayed(1, kToday, QuestionOutcome::Right, 7'000)));
    const auto rows = store.rowsFor(1);
    ASSERT_TRUE(rows.has_value());
    ASSERT_EQ(rows->size(), 2u);
    EXPECT_FALSE(rows->front().daily.has_value());
    EXPECT_TRUE(rows->back().daily.has_value());
    EXPECT_EQ(store.dailyResults(1)->size(), 1u);
}

// A mark outside its bounds is refused, as any other value out of range.
TEST_F(DailyResultsTest, aMarkOutOfRangeIsRefused) {
    HistoryRecord q = dailyPlayed(0, kToday, QuestionOutcome::Right, 1'000);
    q.daily->day = QDate();
    EXPECT_FALSE(store.record(q));
    q.daily = DailyMark{QDate(1969, 12, 31), 1'000};
    EXPECT_FALSE(store.record(q));
    q.daily = DailyMark{kToday, -1};
    EXPECT_FALSE(store.record(q));
}
