#include "core/history/ThinkingStopwatch.h"
#include "support/ManualMonotonicClock.h"
#include "ui/main/ThinkingClockLabel.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

class ThinkingClockLabelTest : public testing::Test {
protected:
    ManualMonotonicClock clock;
    ThinkingStopwatch stopwatch{clock};
    ThinkingClockLabel label{stopwatch};
};

// Nothing before the first deal; the running time in tenths (never ahead of the clock); greyed
// with the pause sign while held; the time that stands after the answer.
TEST_F(ThinkingClockLabelTest, showsTheRunningHeldAndStoppedTime) {
    label.refresh();
    EXPECT_TRUE(label.text().isEmpty());

    stopwatch.start();
    clock.advance(12'490ms);
    label.refresh();
    EXPECT_EQ(label.text(), QStringLiteral("用时 12.4 秒"));
    EXPECT_TRUE(label.isEnabled());
    EXPECT_FALSE(label.showsPaused());

    stopwatch.pause(PauseReason::ModalDialog);
    clock.advance(30s);
    label.refresh();
    EXPECT_EQ(label.text(), QStringLiteral("⏸ 12.4 秒"));
    EXPECT_FALSE(label.isEnabled());
    EXPECT_TRUE(label.showsPaused());

    stopwatch.resume(PauseReason::ModalDialog);
    clock.advance(1s);
    stopwatch.stop();
    stopwatch.pause(PauseReason::MenuOpen);
    label.refresh();
    EXPECT_EQ(label.text(), QStringLiteral("用时 13.4 秒"));
    EXPECT_TRUE(label.isEnabled());
}

// While shown, the label follows the clock by itself.
TEST_F(ThinkingClockLabelTest, followsTheClockWhileShown) {
    stopwatch.start();
    label.show();
    EXPECT_EQ(label.text(), QStringLiteral("用时 0.0 秒"));
    clock.advance(3s);
    EXPECT_TRUE(
        QTest::qWaitFor([this] { return label.text() == QStringLiteral("用时 3.0 秒"); }, 2000));
}

}  // namespace
