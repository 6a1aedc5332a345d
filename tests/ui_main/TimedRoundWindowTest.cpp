// A timed round in the main window: its menu items, the time left in the status bar, the
// table hidden while the window is away, and the end with F4.
#include "core/history/ThinkingStopwatch.h"
#include "resources/ResourceIds.h"
#include "support/ChallengeTable.h"
#include "ui/play/TablePlay.h"

#include <QAction>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QStatusBar>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>

using namespace play;
using namespace std::chrono_literals;

namespace {

class TimedRoundWindow : public PlayedWindow {
protected:
    void openActiveWindow() {
        openWindow();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
};

}  // namespace

// The timed round ends the first drop-down, with a shortcut no other command uses; the best
// rounds end the second. Both are on offer while no round runs.
TEST_F(TimedRoundWindow, menuItemsAtTheEndWithAShortcutOfTheirOwn) {
    openWindow();
    QAction* timed = window->commandAction(command::kTimedRound);
    QAction* bests = window->commandAction(command::kBestRounds);
    ASSERT_TRUE(timed && bests);
    EXPECT_EQ(window->dropDown(0)->actions().back(), timed);
    EXPECT_EQ(window->dropDown(1)->actions().back(), bests);
    EXPECT_EQ(timed->shortcuts(), QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+F8"))});
    for (QAction* other : window->actions()) {
        if (other == timed) continue;
        EXPECT_FALSE(other->shortcuts().contains(timed->shortcut())) << other->text().toStdString();
    }
    EXPECT_TRUE(timed->isEnabled());
    EXPECT_TRUE(bests->isEnabled());
}

// The time left stands in the status bar, larger than the bar's text; while the window is
// away the table is hidden and the time stands. F4 ends the round with its result, and the
// clock leaves the bar.
TEST_F(TimedRoundWindow, timeInTheStatusBarTableHiddenWhileAwayAndF4Ends) {
    ASSERT_NO_FATAL_FAILURE(openActiveWindow());
    window->play().startTimedRound(0, 3);
    QLabel* clock = window->roundClockLabel();
    ASSERT_NE(clock, nullptr);
    EXPECT_TRUE(clock->isVisibleTo(window.get()));
    EXPECT_EQ(clock->text(), QStringLiteral("剩余 3:00"));
    EXPECT_GT(clock->fontInfo().pixelSize(), window->statusBar()->fontInfo().pixelSize());
    EXPECT_FALSE(window->commandAction(command::kTimedRound)->isEnabled());
    EXPECT_TRUE(visible(control::kCard1));

    game.thinkingClock.advance(65s);
    window->play().tick();
    EXPECT_EQ(clock->text(), QStringLiteral("剩余 1:55"));
    window->play().holdWindow(PauseReason::WindowMinimised, true);
    EXPECT_FALSE(visible(control::kCard1));
    EXPECT_FALSE(visible(control::kNumber1));
    EXPECT_EQ(clock->text(), QStringLiteral("暂停 1:55"));
    game.thinkingClock.advance(5min);
    window->play().holdWindow(PauseReason::WindowMinimised, false);
    EXPECT_TRUE(visible(control::kCard1));
    EXPECT_EQ(clock->text(), QStringLiteral("剩余 1:55"));

    ASSERT_NO_FATAL_FAILURE(pressKey(Qt::Key_F4));
    EXPECT_FALSE(game.state.challengeRunning);
    EXPECT_FALSE(clock->isVisibleTo(window.get()));
    ASSERT_FALSE(messages.texts.isEmpty());
    EXPECT_TRUE(messages.texts.back().startsWith(QStringLiteral("限时赛结束（3 分钟，初级）")));
    EXPECT_TRUE(window->commandAction(command::kTimedRound)->isEnabled());
}
