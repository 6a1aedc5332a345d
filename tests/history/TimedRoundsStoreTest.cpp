// The timed rounds kept in the history: written once a round ends, the best of each profile,
// level and length read back, the step of the layout that brings them, and clearing.
#include "HistoryRows.h"
#include "RawHistory.h"
#include "core/history/HistorySchema.h"
#include "core/history/HistoryStore.h"
#include "core/history/TimedRoundRows.h"
#include "support/TempDataHome.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

TimedRoundRecord round(int profile, int level, int minutes, int solved, std::int64_t peopleMs,
                       std::int64_t usedMs, std::int64_t playedMs = 1'700'000'000'000) {
    TimedRoundRecord r;
    r.profile = profile;
    r.level = level;
    r.minutes = minutes;
    r.solved = solved;
    r.skipped = 1;
    r.peopleMs = peopleMs;
    r.usedMs = usedMs;
    r.playedMs = playedMs;
    return r;
}

class TimedRoundsStore : public testing::Test {
protected:
    TempDataHome home;
    HistoryStore store;
};

}  // namespace

// The best of each profile, level and length: more solved wins whatever the pace; as many
// solved, the higher pace; the same pace, the earlier round. Rounds of another length, level
// or profile never compete.
TEST_F(TimedRoundsStore, theBestOfEachProfileLevelAndLength) {
    EXPECT_EQ(store.bestTimedRounds(), std::vector<TimedRoundRecord>{}) << "no history yet";
    const TimedRoundRecord fewerFaster = round(2, 1, 3, 5, 900'000, 60'000);
    const TimedRoundRecord more = round(2, 1, 3, 6, 200'000, 180'000);
    const TimedRoundRecord moreFaster = round(2, 1, 3, 6, 200'000, 100'000);
    const TimedRoundRecord sameLater = round(2, 1, 3, 6, 200'000, 100'000, 1'800'000'000'000);
    const TimedRoundRecord otherLength = round(2, 1, 1, 2, 30'000, 60'000);
    const TimedRoundRecord otherLevel = round(2, 0, 3, 1, 10'000, 180'000);
    const TimedRoundRecord otherProfile = round(8, 1, 3, 0, 0, 180'000);
    for (const TimedRoundRecord& r :
         {fewerFaster, sameLater, more, moreFaster, otherLength, otherLevel, otherProfile})
        ASSERT_TRUE(store.recordTimedRound(r));

    EXPECT_EQ(store.bestTimedRounds(),
              (std::vector<TimedRoundRecord>{otherLevel, otherLength, moreFaster, otherProfile}));
    EXPECT_EQ(rawhistory::query("SELECT DISTINCT kind FROM rounds"), QStringList{"timed"});
}

// Figures no round can have are refused and nothing is written for them.
TEST_F(TimedRoundsStore, roundsOutOfRangeAreRefused) {
    const TimedRoundRecord sane = round(0, 0, 5, 3, 40'000, 300'000);
    ASSERT_TRUE(isSaneTimedRound(sane));
    struct Case {
        const char* what;
        TimedRoundRecord r;
    };
    std::vector<Case> cases = {{"profile 9", sane},
                               {"level 3", sane},
                               {"2 minutes", sane},
                               {"solved -1", sane},
                               {"more time than the round", sane}};
    cases[0].r.profile = 9;
    cases[1].r.level = 3;
    cases[2].r.minutes = 2;
    cases[3].r.solved = -1;
    cases[4].r.usedMs = 300'001;
    for (const Case& c : cases) EXPECT_FALSE(store.recordTimedRound(c.r)) << c.what;
    EXPECT_EQ(store.bestTimedRounds(), std::vector<TimedRoundRecord>{});
    // Rows another program wrote out of range are passed over, not taken for a best.
    ASSERT_TRUE(store.recordTimedRound(sane));
    rawhistory::query(
        "INSERT INTO rounds(kind, profile, level, length_s, solved, skipped, people_ms, used_ms,"
        " played_ms) VALUES('timed', 0, 0, 300, 99, 0, 1, 999999999, 0),"
        " ('timed', 0, 0, 300, 50, 0, 1, 1000, -5), ('daily', 0, 0, 300, 80, 0, 1, 1000, 0)");
    EXPECT_EQ(store.bestTimedRounds(), std::vector<TimedRoundRecord>{sane});
}

// A history of the layout before rounds gains them and keeps its questions; a file where
// the step fails (another program made a table of that name) stays wholly as it was, since
// the move to the current layout is one transaction.
TEST_F(TimedRoundsStore, theLayoutStepKeepsQuestionsAndIsAllOrNothing) {
    ASSERT_TRUE(store.record(played(3, 1, {3, 3, 8, 8}, QuestionOutcome::Right, 4'000)));
    ASSERT_EQ(store.rowsFor(3)->size(), 1u);
    // Version 5, without what later layouts added.
    const int before = 5;
    const QString laterLayouts = QStringLiteral(
        "DROP TABLE rounds; DROP TABLE play_times; DROP TABLE play_ms; DROP TABLE play_medians;"
        " DROP INDEX questions_day_times; DROP INDEX questions_hand_times;"
        " DROP TRIGGER times_added; DROP TRIGGER times_removed; DROP TRIGGER times_changed_from;"
        " DROP TRIGGER times_changed_to;");
    rawhistory::query(laterLayouts + QStringLiteral(" PRAGMA user_version = %1;").arg(before));
    ASSERT_EQ(rawhistory::userVersion(), before);
    {
        HistoryStore reopened;
        ASSERT_EQ(reopened.bestTimedRounds(), std::vector<TimedRoundRecord>{});
        EXPECT_EQ(rawhistory::userVersion(), kHistorySchemaVersion);
        EXPECT_EQ(reopened.rowsFor(3)->size(), 1u);
        ASSERT_TRUE(reopened.recordTimedRound(round(3, 1, 1, 4, 50'000, 60'000)));
        EXPECT_EQ(reopened.bestTimedRounds()->size(), 1u);
    }

    rawhistory::query(laterLayouts + QStringLiteral(" CREATE TABLE rounds(x);"
                                                    " INSERT INTO rounds VALUES('theirs');"
                                                    " PRAGMA user_version = %1;")
                                         .arg(before));
    HistoryStore blocked;
    EXPECT_EQ(blocked.bestTimedRounds(), std::nullopt);
    EXPECT_FALSE(blocked.recordTimedRound(round(3, 1, 1, 4, 50'000, 60'000)));
    EXPECT_EQ(rawhistory::userVersion(), before);
    EXPECT_EQ(rawhistory::query("SELECT x FROM rounds"), QStringList{"theirs"});
    EXPECT_EQ(rawhistory::query("SELECT count(*) FROM questions"), QStringList{"1"});
}

// Clearing a profile takes its rounds with its questions, and leaves the others'.
TEST_F(TimedRoundsStore, clearingAProfileTakesItsRounds) {
    ASSERT_TRUE(store.recordTimedRound(round(1, 0, 1, 3, 20'000, 60'000)));
    ASSERT_TRUE(store.recordTimedRound(round(4, 0, 1, 2, 20'000, 60'000)));
    ASSERT_TRUE(store.clearProfile(1));
    const auto bests = store.bestTimedRounds();
    ASSERT_TRUE(bests.has_value());
    ASSERT_EQ(bests->size(), 1u);
    EXPECT_EQ(bests->front().profile, 4);
}
