#include "core/history/ThinkingStopwatch.h"
#include "core/state/ChallengeState.h"
#include "support/ManualMonotonicClock.h"
#include "support/TempDataHome.h"
#include "support/TestGame.h"
#include "ui/main/CMyZorbanixDlg.h"
#include "ui/main/ThinkingPauseFilter.h"

#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

// The game's window on screen and active, a question dealt, the filter watching.
class ThinkingPauseFilterTest : public testing::Test {
protected:
    void SetUp() override {
        window.show();
        activate(window);
        stopwatch.start();
    }
    static void activate(QWidget& w) {
        // The offscreen platform gives popups and dialogs the focus and does not hand it back
        // when they close, as a desktop would; the test hands it back itself.
        QTest::qWait(20);
        QApplication::setActiveWindow(&w);
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    }
    // How much of ten seconds on the clock the stopwatch counts.
    std::chrono::milliseconds countedOfTenSeconds() {
        const auto before = stopwatch.elapsed();
        clock.advance(10s);
        return stopwatch.elapsed() - before;
    }

    TempDataHome home;
    TestGame game;
    CMyZorbanixDlg window{game.services()};
    ManualMonotonicClock clock;
    ThinkingStopwatch stopwatch{clock};
    ThinkingPauseFilter filter{window, stopwatch};
};

TEST_F(ThinkingPauseFilterTest, countsWhileTheActiveWindowIsInFront) {
    EXPECT_FALSE(stopwatch.isPaused());
    EXPECT_EQ(countedOfTenSeconds(), 10s);
}

// Another window of the desktop taking the focus holds the time until the game has it back.
TEST_F(ThinkingPauseFilterTest, holdsWhileAnotherWindowIsActive) {
    QWidget other;
    other.show();
    activate(other);
    EXPECT_EQ(countedOfTenSeconds(), 0s);
    activate(window);
    EXPECT_EQ(countedOfTenSeconds(), 10s);
}

TEST_F(ThinkingPauseFilterTest, holdsWhileMinimised) {
    window.setWindowState(Qt::WindowMinimized);
    EXPECT_EQ(countedOfTenSeconds(), 0s);
    window.setWindowState(Qt::WindowNoState);
    activate(window);
    EXPECT_EQ(countedOfTenSeconds(), 10s);
}

// A modal dialog over the window holds the time while it is open.
TEST_F(ThinkingPauseFilterTest, holdsWhileAModalDialogIsOpen) {
    QDialog dialog(&window);
    dialog.setModal(true);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_EQ(countedOfTenSeconds(), 0s);
    dialog.hide();
    activate(window);
    EXPECT_EQ(countedOfTenSeconds(), 10s);
}

// An open menu holds the time; moving from one drop-down to the next does not let it run.
TEST_F(ThinkingPauseFilterTest, holdsWhileAMenuIsOpen) {
    QMenu* start = window.dropDown(0);
    QMenu* data = window.dropDown(1);
    ASSERT_NE(start, nullptr);
    ASSERT_NE(data, nullptr);
    start->popup(window.mapToGlobal(QPoint(10, 10)));
    EXPECT_EQ(countedOfTenSeconds(), 0s);
    data->popup(window.mapToGlobal(QPoint(60, 10)));
    start->hide();
    EXPECT_EQ(countedOfTenSeconds(), 0s);
    data->hide();
    activate(window);
    EXPECT_EQ(countedOfTenSeconds(), 10s);
}

TEST_F(ThinkingPauseFilterTest, holdsWhileTheGameIsNotInTheForeground) {
    emit qGuiApp->applicationStateChanged(Qt::ApplicationInactive);
    EXPECT_EQ(countedOfTenSeconds(), 0s);
    emit qGuiApp->applicationStateChanged(Qt::ApplicationActive);
    EXPECT_EQ(countedOfTenSeconds(), 10s);
}

// Each reason holds on its own: a menu closing while the window is still minimised does not
// start the time again.
TEST_F(ThinkingPauseFilterTest, reasonsHoldIndependently) {
    QMenu* start = window.dropDown(0);
    start->popup(window.mapToGlobal(QPoint(10, 10)));
    window.setWindowState(Qt::WindowMinimized);
    start->hide();
    EXPECT_EQ(countedOfTenSeconds(), 0s);
    window.setWindowState(Qt::WindowNoState);
    activate(window);
    EXPECT_EQ(countedOfTenSeconds(), 10s);
}

// Menus added after the watch began are followed once handed over.
TEST_F(ThinkingPauseFilterTest, followsMenusHandedOverLater) {
    QMenu later(&window);
    later.addAction(QStringLiteral("x"));
    filter.watchMenu(&later);
    later.popup(window.mapToGlobal(QPoint(10, 10)));
    EXPECT_EQ(countedOfTenSeconds(), 0s);
    later.hide();
    activate(window);
    EXPECT_EQ(countedOfTenSeconds(), 10s);
}

}  // namespace
