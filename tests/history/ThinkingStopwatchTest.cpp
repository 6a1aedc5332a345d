#include "core/history/ThinkingStopwatch.h"
#include "support/ManualMonotonicClock.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

class ThinkingStopwatchTest : public testing::Test {
protected:
    ManualMonotonicClock clock;
    ThinkingStopwatch watch{clock};
};

}  // namespace

// The time runs from the deal to the answer and then stands.
TEST_F(ThinkingStopwatchTest, countsFromStartToStopAndThenStands) {
    EXPECT_EQ(watch.elapsed(), 0ms);
    watch.start();
    clock.advance(1500ms);
    EXPECT_TRUE(watch.isRunning());
    EXPECT_EQ(watch.elapsed(), 1500ms);
    clock.advance(250ms);
    EXPECT_EQ(watch.stop(), 1750ms);
    clock.advance(10s);
    EXPECT_FALSE(watch.isRunning());
    EXPECT_EQ(watch.elapsed(), 1750ms);

    watch.start();
    EXPECT_EQ(watch.elapsed(), 0ms);
    clock.advance(300ms);
    EXPECT_EQ(watch.stop(), 300ms);
}

// Paused time is not counted; pausing twice for one reason needs only one resume, and a
// resume for a reason not held changes nothing.
TEST_F(ThinkingStopwatchTest, pausedTimeIsNotCountedAndPausingIsIdempotent) {
    watch.start();
    clock.advance(1s);
    watch.pause(PauseReason::WindowInactive);
    watch.pause(PauseReason::WindowInactive);
    EXPECT_TRUE(watch.isPaused());
    clock.advance(30s);
    EXPECT_EQ(watch.elapsed(), 1s);
    watch.resume(PauseReason::MenuOpen);
    clock.advance(5s);
    EXPECT_EQ(watch.elapsed(), 1s);
    watch.resume(PauseReason::WindowInactive);
    EXPECT_FALSE(watch.isPaused());
    clock.advance(2s);
    watch.resume(PauseReason::WindowInactive);
    clock.advance(1s);
    EXPECT_EQ(watch.stop(), 4s);
}

// The time stays still until every reason is gone: a menu closing while the window is
// still minimised does not let it run.
TEST_F(ThinkingStopwatchTest, runsAgainOnlyWhenEveryReasonIsGone) {
    watch.start();
    watch.pause(PauseReason::MenuOpen);
    clock.advance(1s);
    watch.pause(PauseReason::WindowMinimised);
    clock.advance(1s);
    watch.resume(PauseReason::MenuOpen);
    clock.advance(1s);
    EXPECT_TRUE(watch.isPaused());
    EXPECT_EQ(watch.elapsed(), 0ms);
    watch.resume(PauseReason::WindowMinimised);
    clock.advance(700ms);
    EXPECT_EQ(watch.stop(), 700ms);
}

// A reason held at the deal keeps the new question's time at zero until it goes, and a
// pause after the answer does not change the answer's time.
TEST_F(ThinkingStopwatchTest, reasonsOutliveStartAndStop) {
    watch.pause(PauseReason::ModalDialog);
    watch.start();
    clock.advance(4s);
    EXPECT_EQ(watch.elapsed(), 0ms);
    watch.resume(PauseReason::ModalDialog);
    clock.advance(2s);
    EXPECT_EQ(watch.stop(), 2s);
    watch.pause(PauseReason::NotInForeground);
    clock.advance(1s);
    watch.resume(PauseReason::NotInForeground);
    clock.advance(1s);
    EXPECT_EQ(watch.elapsed(), 2s);
}
