#include "core/state/ChallengeState.h"
#include "core/store/ProgressStore.h"
#include "core/store/SqliteKeyValueStore.h"
#include "resources/ResourceIds.h"
#include "support/QuitPosted.h"
#include "support/TableDirectory.h"
#include "support/TempDataHome.h"
#include "support/TestGame.h"
#include "ui/main/CMyZorbanixApp.h"
#include "ui/main/CMyZorbanixDlg.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QTimer>

#include <gtest/gtest.h>

#include <optional>

namespace {

const QString kRegistryError = QStringLiteral("读写注册表错误! ");

QString flagText(int level, int solvedPosition) {
    QString text = defaultFlagText(level);
    text[solvedPosition] = QLatin1Char('0');
    return text;
}

// A game past its first start in a fresh store (STATUS "00", profile 0 with default texts),
// its window shown.
class LeavingTheGame : public ::testing::Test {
protected:
    LeavingTheGame() {
        QGuiApplication::setQuitOnLastWindowClosed(false);
        dlg.setDesktopSize(QSize(1280, 800));
        dlg.OnInitDialog(CMyZorbanixApp::startGame(dlg.game(), nullptr, &dlg));
        dlg.show();
        EXPECT_TRUE(messages.texts.isEmpty());
    }

    std::optional<QString> stored(const QString& key, const char* name) {
        return store.readValue(key, QString::fromLatin1(name));
    }
    std::optional<QString> storedStatus() { return stored(statusKeyPath(), "FlagStatus"); }

    // Profile p at level L in the middle of a challenge whose progress is not saved yet,
    // having solved question 5 of every level.
    void challengeRunning(int profile, int level) {
        ChallengeState& s = game.state;
        s.currentProfile = profile;
        s.currentLevel = level;
        s.challengeRunning = true;
        s.progressSaved = false;
        for (int l = 0; l < kLevelCount; ++l)
            s.progress[static_cast<std::size_t>(profile)].flag(l) = flagText(l, 5);
    }

    // Sends the close request the window's close box sends.
    bool requestClose() { return dlg.close(); }

    TempDataHome home;
    TableDirectory folder;
    TestGame game;
    ScriptedMessages& messages = game.messages;
    SqliteKeyValueStore store;
    CMyZorbanixDlg dlg{game.services()};
};

}  // namespace

// Closing with no challenge writes the profile and level and nothing else, then ends.
TEST_F(LeavingTheGame, closeWithoutChallengeWritesOnlyTheStatus) {
    ChallengeState& s = game.state;
    s.currentProfile = 3;
    s.currentLevel = 1;
    s.progress[3].flagEasy = flagText(0, 5);
    requestClose();
    EXPECT_EQ(storedStatus(), QStringLiteral("31"));
    EXPECT_FALSE(store.keyExists(profileKeyPath(3)));
    EXPECT_TRUE(quitPosted());
    EXPECT_TRUE(messages.texts.isEmpty());
}

// Closing during a challenge writes the status, then the running profile's three texts, and
// closes the window.
TEST_F(LeavingTheGame, closeDuringChallengeWritesStatusAndProgress) {
    challengeRunning(0, 2);
    EXPECT_TRUE(requestClose());
    EXPECT_EQ(storedStatus(), QStringLiteral("02"));
    EXPECT_EQ(stored(profileKeyPath(0), "FlagEasy"), flagText(0, 5));
    EXPECT_EQ(stored(profileKeyPath(0), "FlagMid"), flagText(1, 5));
    EXPECT_EQ(stored(profileKeyPath(0), "FlagDif"), flagText(2, 5));
    EXPECT_TRUE(game.state.progressSaved);
    EXPECT_FALSE(dlg.isVisible());
}

// Exiting during a challenge writes the progress but not the status, and ends the game.
TEST_F(LeavingTheGame, exitDuringChallengeWritesProgressButNotStatus) {
    challengeRunning(0, 2);
    dlg.OnExit();
    EXPECT_EQ(storedStatus(), QStringLiteral("00"));
    EXPECT_EQ(stored(profileKeyPath(0), "FlagEasy"), flagText(0, 5));
    EXPECT_EQ(stored(profileKeyPath(0), "FlagDif"), flagText(2, 5));
    EXPECT_TRUE(game.state.progressSaved);
    EXPECT_TRUE(quitPosted());
}

// Progress saved already (a challenge that ended, or no challenge at all): exit writes
// nothing.
TEST_F(LeavingTheGame, exitWithProgressSavedWritesNothing) {
    for (const bool running : {true, false}) {
        challengeRunning(0, 1);
        game.state.challengeRunning = running;
        game.state.progressSaved = true;
        dlg.OnExit();
        EXPECT_EQ(stored(profileKeyPath(0), "FlagEasy"), defaultFlagText(0)) << running;
        EXPECT_EQ(storedStatus(), QStringLiteral("00")) << running;
        EXPECT_TRUE(quitPosted()) << running;
    }
}

// The STATUS key cannot be opened: the close box reports it and the window stays, with
// nothing written; the exit command still saves the progress and ends the game.
TEST_F(LeavingTheGame, statusKeyFailingKeepsTheWindowButExitStillEnds) {
    const auto failing = game.store.failKeys({statusKeyPath()});
    challengeRunning(0, 0);
    EXPECT_FALSE(requestClose());
    EXPECT_EQ(messages.texts, QStringList{kRegistryError});
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_FALSE(quitPosted());
    EXPECT_EQ(stored(profileKeyPath(0), "FlagEasy"), defaultFlagText(0));
    EXPECT_FALSE(game.state.progressSaved);

    dlg.OnExit();
    EXPECT_EQ(messages.texts.size(), 1);
    EXPECT_EQ(stored(profileKeyPath(0), "FlagEasy"), flagText(0, 5));
    EXPECT_TRUE(quitPosted());
}

// The profile's key cannot be opened: closing reports it after writing the status and ends
// the game; exiting reports it and ends the game. The progress stays unsaved.
TEST_F(LeavingTheGame, profileKeyFailingIsReportedAndTheGameEnds) {
    const auto failing = game.store.failKeys({profileKeyPath(4)});
    challengeRunning(4, 1);
    EXPECT_FALSE(requestClose());
    EXPECT_EQ(messages.texts, QStringList{kRegistryError});
    EXPECT_EQ(storedStatus(), QStringLiteral("41"));
    EXPECT_FALSE(game.state.progressSaved);
    EXPECT_TRUE(quitPosted());

    dlg.OnExit();
    EXPECT_EQ(messages.texts, (QStringList{kRegistryError, kRegistryError}));
    EXPECT_FALSE(game.state.progressSaved);
    EXPECT_TRUE(quitPosted());
}

// A challenge closed with its progress already saved (after a failed end, say) writes only
// the status before the window closes.
TEST_F(LeavingTheGame, closeWithProgressSavedWritesOnlyTheStatus) {
    challengeRunning(0, 1);
    game.state.progressSaved = true;
    EXPECT_TRUE(requestClose());
    EXPECT_EQ(storedStatus(), QStringLiteral("01"));
    EXPECT_EQ(stored(profileKeyPath(0), "FlagEasy"), defaultFlagText(0));
}

// The exit item of the menu runs the exit command.
TEST_F(LeavingTheGame, exitMenuItemEndsTheGame) {
    dlg.commandAction(command::kExit)->trigger();
    EXPECT_TRUE(quitPosted());
    EXPECT_TRUE(dlg.isVisible());
}
