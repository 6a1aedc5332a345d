// A play-through whose saves meet a store that cannot be written: every lost save is reported
// as the registry message, and the challenge stays unsaved so a later close can try again.
#include "core/state/ChallengeState.h"
#include "core/store/ProgressStore.h"
#include "resources/ResourceIds.h"
#include "support/ChallengeTable.h"
#include "support/FullStoreFolder.h"
#include "support/QuitPosted.h"
#include "ui/main/CMyZorbanixDlg.h"

#include <QAction>
#include <QCoreApplication>
#include <QTimer>

#include <gtest/gtest.h>

using namespace play;

namespace {

const QString kRegistryError = QStringLiteral("读写注册表错误! ");

class SaveOnFullDisk : public PlayedWindow {
protected:
    // Profile 0 at the beginner level has solved one question of a fresh level.
    void playOneQuestion() {
        seedStore(0, 0, {defaultFlagText(0), defaultFlagText(1), defaultFlagText(2)});
        openWindow();
        window->commandAction(command::kStartChallenge)->trigger();
        ASSERT_TRUE(game.state.challengeRunning);
        ASSERT_NO_FATAL_FAILURE(solve());
        ASSERT_EQ(game.state.answerState, 1);
    }
};

}  // namespace

TEST_F(SaveOnFullDisk, endReportsTheLostSaveAndKeepsTheChallengeUnsaved) {
    ASSERT_NO_FATAL_FAILURE(playOneQuestion());
    {
        FullStoreFolder full;
        if (!full.isFull()) GTEST_SKIP() << "the store's folder cannot be filled here";
        click(control::kEnd);
        EXPECT_EQ(messages.texts, QStringList{kRegistryError});
        EXPECT_TRUE(game.state.challengeRunning);
        EXPECT_FALSE(game.state.progressSaved);
    }
    EXPECT_EQ(storedValue(profileKeyPath(0), "FlagEasy"), defaultFlagText(0));
}

TEST_F(SaveOnFullDisk, exitReportsTheLostSaveBeforeItEnds) {
    ASSERT_NO_FATAL_FAILURE(playOneQuestion());
    {
        FullStoreFolder full;
        if (!full.isFull()) GTEST_SKIP() << "the store's folder cannot be filled here";
        window->commandAction(command::kExit)->trigger();
        EXPECT_EQ(messages.texts, QStringList{kRegistryError});
        EXPECT_FALSE(game.state.progressSaved);
        EXPECT_TRUE(quitPosted());
    }
    EXPECT_EQ(storedValue(profileKeyPath(0), "FlagEasy"), defaultFlagText(0));
}

// The close box meets the full disk at the status value already: the window stays open.
TEST_F(SaveOnFullDisk, closeReportsTheLostSaveAndKeepsTheWindow) {
    ASSERT_NO_FATAL_FAILURE(playOneQuestion());
    FullStoreFolder full;
    if (!full.isFull()) GTEST_SKIP() << "the store's folder cannot be filled here";
    EXPECT_FALSE(window->close());
    EXPECT_EQ(messages.texts, QStringList{kRegistryError});
    EXPECT_TRUE(window->isVisible());
}
