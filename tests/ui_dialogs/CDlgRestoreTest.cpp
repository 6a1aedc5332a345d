/*
 * Tests for the restore dialog, which resets ticked profiles to their default progress texts.
 * storeOneSolvedEach puts a changed text in both the KeyValueStore and the in-memory state, so a
 * restore has to change both. tickAndClose scripts the modal dialog by clicking the given
 * profiles' boxes and then OK or Escape. storedAsDefault reads the three level texts back and
 * compares them with defaultFlagText. Failing writes are produced with FullStoreFolder or
 * blockStoreBelowFile and must show a message and post a quit.
 */
#include "DialogTestSupport.h"
#include "core/history/HistoryStore.h"
#include "core/profiles/ProfileTable.h"
#include "core/store/ProgressStore.h"
#include "history/HistoryRows.h"
#include "resources/ResourceIds.h"
#include "support/FullStoreFolder.h"
#include "support/TempDataHome.h"
#include "support/TestGame.h"
#include "ui/dialogs/CDlgRestore.h"
#include "ui/dialogs/DialogCommands.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <initializer_list>

namespace {

// Value names of the three level texts, indexed by level 0 to 2 in step with kLevelCount.
const QString kFlagNames[] = {QStringLiteral("FlagEasy"), QStringLiteral("FlagMid"),
                              QStringLiteral("FlagDif")};

class CDlgRestoreTest : public ::testing::Test {
protected:
    // Profile p has solved the first question of every level, in the store and in memory.
    void storeOneSolvedEach(int p) {
        KeyValueStore& kv = game.store;
        kv.createOrOpen(profileKeyPath(p));
        for (int level = 0; level < kLevelCount; ++level) {
            QString text = defaultFlagText(level);
            // Setting the first character to '0' marks the level's first question as solved, so
            // the text differs from the default.
            text[0] = QLatin1Char('0');
            kv.writeValue(profileKeyPath(p), kFlagNames[level], text);
            game.state.progress[static_cast<std::size_t>(p)].flag(level) = text;
        }
    }
    // True only when each of the three level texts reads back equal to its default.
    bool storedAsDefault(int p) {
        for (int level = 0; level < kLevelCount; ++level) {
            if (game.store.readValue(profileKeyPath(p), kFlagNames[level]) !=
                defaultFlagText(level)) {
                return false;
            }
        }
        return true;
    }
    void tickAndClose(std::initializer_list<int> profiles, bool ok) {
        const std::vector<int> ticks(profiles);
        whenModalOpens([ticks, ok](QWidget* w) {
            auto* dialog = qobject_cast<CDlgRestore*>(w);
            ASSERT_NE(dialog, nullptr);
            // Box ids are taken as consecutive from kProfileBox1; a click toggles, so a profile
            // listed twice ends unticked.
            for (int p : ticks) dialog->controlAs<QCheckBox>(control::kProfileBox1 + p)->click();
            if (ok) {
                dialog->controlAs<QPushButton>(control::kOk)->click();
            } else {
                // Escape closes the dialog without OK, so nothing ticked may be applied.
                QTest::keyClick(dialog, Qt::Key_Escape);
            }
        });
        runRestoreCommand(nullptr, game.services());
    }

    // Declared before game, so it is constructed before it and destroyed after it.
    TempDataHome home;
    TestGame game;
    ScriptedMessages& messages = game.messages;
};

TEST_F(CDlgRestoreTest, nineUntickedBoxesWithPaddedNamesInThreeColumns) {
    CDlgRestore dialog;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("恢复至初始状态"));
    for (int p = 0; p < kProfileCount; ++p) {
        const auto* box = dialog.controlAs<QCheckBox>(control::kProfileBox1 + p);
        ASSERT_NE(box, nullptr) << p;
        // The padded name with the name's initial as its access key.
        EXPECT_EQ(box->text(), profileInfo(p).paddedName + QStringLiteral("(&") +
                                   profileInfo(p).name.front() + QLatin1Char(')'));
        EXPECT_FALSE(box->isChecked());
        // For p = 7 the column head is box 6 (7 / 3 * 3) and the row head is box 1 (7 % 3), so
        // profiles 0 to 2 fill the first column, 3 to 5 the second and 6 to 8 the third.
        const auto* columnHead = dialog.controlAs<QCheckBox>(control::kProfileBox1 + p / 3 * 3);
        const auto* rowHead = dialog.controlAs<QCheckBox>(control::kProfileBox1 + p % 3);
        EXPECT_EQ(box->x(), columnHead->x());
        EXPECT_EQ(box->y(), rowHead->y());
    }
    EXPECT_LT(dialog.control(control::kProfileBox1)->x(),
              dialog.control(control::kProfileBox4)->x());
    EXPECT_LT(dialog.control(control::kProfileBox1)->y(),
              dialog.control(control::kProfileBox2)->y());
    // The dialog has no cancel button; Escape is its only way out without applying.
    EXPECT_EQ(dialog.control(control::kCancel), nullptr);
    EXPECT_EQ(dialog.controlAs<QPushButton>(control::kOk)->text(), QStringLiteral("确定(&R)"));
}

// Only the ticked profiles are reset; the others keep their progress or stay without a key.
TEST_F(CDlgRestoreTest, okResetsOnlyTheTickedProfiles) {
    // Profiles 0 to 2 get stored progress; profiles 3 to 8 have no key at all.
    for (int p : {0, 1, 2}) storeOneSolvedEach(p);

    tickAndClose({0, 2}, true);

    EXPECT_TRUE(storedAsDefault(0));
    EXPECT_TRUE(storedAsDefault(2));
    EXPECT_FALSE(storedAsDefault(1));
    // Unticked profiles without a key must not get one created as a side effect.
    for (int p = 3; p < kProfileCount; ++p) EXPECT_FALSE(game.store.keyExists(profileKeyPath(p)));
    for (int level = 0; level < kLevelCount; ++level) {
        EXPECT_EQ(game.state.progress[0].flag(level), defaultFlagText(level));
        EXPECT_EQ(game.state.progress[2].flag(level), defaultFlagText(level));
        EXPECT_NE(game.state.progress[1].flag(level), defaultFlagText(level));
    }
    // A restore whose writes all succeed shows no message.
    EXPECT_TRUE(messages.texts.isEmpty());
}

TEST_F(CDlgRestoreTest, restoringAProfileWithoutAKeyCreatesIt) {
    // Profile 6 has no key beforehand; the restore creates it with the default texts.
    tickAndClose({6}, true);
    EXPECT_TRUE(storedAsDefault(6));
}

TEST_F(CDlgRestoreTest, escapeChangesNothingWhateverIsTicked) {
    storeOneSolvedEach(0);
    tickAndClose({0, 4}, false);
    EXPECT_FALSE(storedAsDefault(0));
    EXPECT_FALSE(game.store.keyExists(profileKeyPath(4)));
    EXPECT_NE(game.state.progress[0].flagEasy, defaultFlagText(0));
}

TEST_F(CDlgRestoreTest, okWithNothingTickedChangesNothing) {
    storeOneSolvedEach(3);
    // OK with an empty list of ticks must leave profile 3's stored progress in place.
    tickAndClose({}, true);
    EXPECT_FALSE(storedAsDefault(3));
}

// A disk that takes no more writes: the restore reports the profile it could not reset as it
// reports a key that cannot be opened, and the stored progress is still the old one.
TEST_F(CDlgRestoreTest, aRestoreThatCannotBeWrittenIsReported) {
    storeOneSolvedEach(2);
    {
        FullStoreFolder full;
        if (!full.isFull()) GTEST_SKIP() << "the store's folder cannot be filled here";
        tickAndClose({2}, true);
        // This message ends with a blank, the same text as for a key that cannot be opened.
        EXPECT_EQ(messages.texts, QStringList{QStringLiteral("注册表读写错误！ ")});
        EXPECT_TRUE(quitWasPosted());
    }
    EXPECT_FALSE(storedAsDefault(2));
}

// The restore wipes progress only: the questions the profile played stay in its history.
TEST_F(CDlgRestoreTest, restoreLeavesTheHistoryAlone) {
    HistoryStore history;
    // The history record is written before the restore and must come back unchanged from rowsFor
    // afterwards.
    const HistoryRecord question = played(1, 0, {3, 3, 8, 8}, QuestionOutcome::Right, 12'400);
    ASSERT_TRUE(history.record(question));
    storeOneSolvedEach(1);
    tickAndClose({1}, true);
    EXPECT_TRUE(storedAsDefault(1));
    EXPECT_EQ(history.rowsFor(1), std::vector<HistoryRecord>{question});
}

class CDlgRestoreFailureTest : public ::testing::TestWithParam<int> {};

// The first profile that cannot be written stops the restore with its message and quits;
// profiles before it are reset in memory, profiles after it are not.
TEST_P(CDlgRestoreFailureTest, storeFailureShowsTheMessageAndQuits) {
    const int failing = GetParam();
    TempDataHome home;
    TestGame game;
    ScriptedMessages& messages = game.messages;
    // With the store blocked, opening or writing any profile's key fails.
    blockStoreBelowFile(home.path());

    whenModalOpens([failing](QWidget* w) {
        auto* dialog = qobject_cast<CDlgRestore*>(w);
        ASSERT_NE(dialog, nullptr);
        dialog->controlAs<QCheckBox>(control::kProfileBox1 + failing)->click();
        // Box 9 is profile 8, ticked after the failing profile to show the restore stops before
        // reaching it.
        dialog->controlAs<QCheckBox>(control::kProfileBox9)->click();
        dialog->controlAs<QPushButton>(control::kOk)->click();
    });
    runRestoreCommand(nullptr, game.services());

    // For profile 7 the message has no trailing blank; for profile 0 it has one.
    const QString expected =
        failing == 7 ? QStringLiteral("注册表读写错误！") : QStringLiteral("注册表读写错误！ ");
    EXPECT_EQ(messages.texts, QStringList{expected});
    const ChallengeState& s = game.state;
    // The failing profile is already reset in memory, while profile 8 keeps the empty text of a
    // fresh TestGame, so it was never reached.
    EXPECT_EQ(s.progress[static_cast<std::size_t>(failing)].flagEasy, defaultFlagText(0));
    EXPECT_TRUE(s.progress[8].flagEasy.isEmpty());
    EXPECT_TRUE(quitWasPosted());
}

// Runs the failure case with the first profile and with profile 7.
INSTANTIATE_TEST_SUITE_P(Profiles, CDlgRestoreFailureTest, ::testing::Values(0, 7));

}  // namespace
