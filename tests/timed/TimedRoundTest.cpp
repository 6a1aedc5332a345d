#include "core/timed/TimedRound.h"
#include "support/ManualMonotonicClock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using namespace std::chrono_literals;

// A round counts solved and skipped hands only while its time lasts; paused time does not
// run; the end takes the time used, never more than the round's length, and the score stays.
TEST(TimedRound, countsOnlyWhileTheTimeLasts) {
    ManualMonotonicClock clock;
    TimedRound round(clock, 1min);
    round.start();
    clock.advance(20s);
    EXPECT_TRUE(round.handSolved(5.5));
    round.pause(PauseReason::WindowMinimised);
    clock.advance(10min);
    EXPECT_EQ(round.remaining(), 40s);
    round.resume(PauseReason::WindowMinimised);
    clock.advance(10s);
    EXPECT_TRUE(round.handSkipped());
    EXPECT_TRUE(round.handSolved(12.0));
    clock.advance(31s);
    EXPECT_TRUE(round.isTimeUp());
    EXPECT_FALSE(round.handSolved(3.0));
    EXPECT_FALSE(round.handSkipped());

    const TimedRoundScore score = round.finish();
    EXPECT_EQ(score.solved, 2);
    EXPECT_EQ(score.skipped, 1);
    EXPECT_DOUBLE_EQ(score.peopleSeconds, 17.5);
    EXPECT_EQ(score.used, 60s);
    clock.advance(1min);
    EXPECT_EQ(round.finish().used, 60s);
}

// Ended early with 结束 or by closing, the round counts the time used until then.
TEST(TimedRound, anEarlyEndCountsTheTimeUsed) {
    ManualMonotonicClock clock;
    TimedRound round(clock, 3min);
    round.start();
    clock.advance(45s);
    round.handSolved(9.0);
    const TimedRoundScore score = round.finish();
    EXPECT_EQ(score.used, 45s);
    EXPECT_DOUBLE_EQ(score.pace(), 0.2);
    EXPECT_FALSE(round.handSolved(1.0));
    EXPECT_EQ(round.score().solved, 1);
}

// The pace is the people's seconds over the seconds used; a round is better with more
// solved, or as many solved at a higher pace.
TEST(TimedRound, paceAndBests) {
    struct Case {
        TimedRoundScore round;
        TimedRoundScore best;
        double pace;
        bool beats;
    };
    const Case cases[] = {
        {{9, 0, 84.0, 60s}, {8, 0, 200.0, 60s}, 1.4, true},
        {{9, 2, 84.0, 60s}, {9, 0, 90.0, 60s}, 1.4, false},
        {{9, 0, 90.0, 60s}, {9, 3, 84.0, 60s}, 1.5, true},
        {{3, 1, 30.0, 20s}, {3, 1, 30.0, 20s}, 1.5, false},
        {{0, 0, 0.0, 0s}, {}, 0.0, false},
        {{1, 0, 4.5, 180s}, {}, 0.025, true},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(c.round.pace(), c.pace) << c.round.solved << " " << c.round.peopleSeconds;
        EXPECT_EQ(beatsRound(c.round, c.best), c.beats)
            << c.round.solved << " against " << c.best.solved;
    }
}

// The player is told the time left at one minute, thirty and ten seconds, each once and only
// when the round is longer; a pause or a jump past several tells only the latest.
TEST(TimedRound, warningsAtAMinuteThirtyAndTenSeconds) {
    ManualMonotonicClock clock;
    TimedRound threeMinutes(clock, 3min);
    threeMinutes.start();
    EXPECT_EQ(threeMinutes.nextWarning(), std::nullopt);
    clock.advance(119s);
    EXPECT_EQ(threeMinutes.nextWarning(), std::nullopt);
    clock.advance(1s);
    EXPECT_EQ(threeMinutes.nextWarning(), 60);
    EXPECT_EQ(threeMinutes.nextWarning(), std::nullopt);
    clock.advance(55s);
    EXPECT_EQ(threeMinutes.nextWarning(), 10);
    EXPECT_EQ(threeMinutes.nextWarning(), std::nullopt);

    TimedRound oneMinute(clock, 1min);
    oneMinute.start();
    EXPECT_EQ(oneMinute.nextWarning(), std::nullopt);
    clock.advance(30s);
    EXPECT_EQ(oneMinute.nextWarning(), 30);
    oneMinute.finish();
    clock.advance(25s);
    EXPECT_EQ(oneMinute.nextWarning(), std::nullopt);
}

// A round deals each question of the level once, in an order that the seed decides.
TEST(TimedRound, dealsEachQuestionOnce) {
    const std::vector<int> order = timedRoundOrder(285, 7);
    EXPECT_EQ(std::set<int>(order.begin(), order.end()).size(), 285u);
    EXPECT_EQ(*std::min_element(order.begin(), order.end()), 0);
    EXPECT_EQ(*std::max_element(order.begin(), order.end()), 284);
    EXPECT_EQ(order, timedRoundOrder(285, 7));
    EXPECT_NE(order, timedRoundOrder(285, 8));
    EXPECT_TRUE(timedRoundOrder(0, 7).empty());
}
