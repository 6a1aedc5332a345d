/*
 * Tests for the leaderboard dialog. storeSolved writes each level's text with its first questions
 * marked solved, then CDlgSort is built on the state, store and messages. rowTexts reads a row
 * cell by cell to compare with expectedRow's padded name, three counts and percent. Rows are
 * ordered by total, highest first, with ties putting the later profile above. A running
 * challenge's profile comes from memory instead of the store, and a store that cannot be opened
 * gives a message and an empty board.
 */
#include "DialogTestSupport.h"
#include "core/profiles/ProfileTable.h"
#include "core/store/ProgressStore.h"
#include "resources/ResourceIds.h"
#include "support/TempDataHome.h"
#include "support/TestGame.h"
#include "ui/dialogs/CDlgSort.h"

#include <QHeaderView>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class CDlgSortTest : public ::testing::Test {
protected:
    // Declared first, so it is constructed before game and destroyed after it.
    TempDataHome home;
    TestGame game;
    ScriptedMessages& messages = game.messages;
};

QStringList rowTexts(const QTableWidget& board, int row) {
    QStringList texts;
    for (int c = 0; c < board.columnCount(); ++c) texts << board.item(row, c)->text();
    return texts;
}

// The percent is passed as finished text because the dialog formats it with two decimals and " %".
QStringList expectedRow(int profile, int easy, int mid, int dif, const QString& percent) {
    return {profileInfo(profile).paddedName, QString::number(easy), QString::number(mid),
            QString::number(dif), percent};
}

// A progress text of level L with the first `solved` questions marked solved.
QString textWithSolved(int level, int solved) {
    QString text = defaultFlagText(level);
    // A '0' marks a solved question; the loop marks positions 0 to solved - 1.
    for (int k = 0; k < solved; ++k) text[k] = QLatin1Char('0');
    return text;
}

void storeSolved(KeyValueStore& kv, int profile, int easy, int mid, int dif) {
    // A failed ASSERT here returns only from this helper, and the test carries on with the key
    // missing.
    ASSERT_NE(kv.createOrOpen(profileKeyPath(profile)), KeyValueStore::Opened::Failed);
    kv.writeValue(profileKeyPath(profile), QStringLiteral("FlagEasy"), textWithSolved(0, easy));
    kv.writeValue(profileKeyPath(profile), QStringLiteral("FlagMid"), textWithSolved(1, mid));
    kv.writeValue(profileKeyPath(profile), QStringLiteral("FlagDif"), textWithSolved(2, dif));
}

// The board opens with no cell current or selected, so no row looks chosen.
TEST_F(CDlgSortTest, opensWithoutAFocusFrameOnAnyCell) {
    CDlgSort dialog(game.state, game.store, game.messages);
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    // The short wait lets pending events run after activation, so a late focus or selection change
    // would show.
    QTest::qWait(20);
    const auto& board = *dialog.controlAs<QTableWidget>(control::kLeaderboard);
    ASSERT_EQ(board.rowCount(), 9);
    EXPECT_FALSE(board.currentIndex().isValid());
    EXPECT_TRUE(board.selectedItems().isEmpty());
}

// On a fresh store all totals tie, so the later profile stands higher, and every profile's
// key is created with its default texts. The names are spaced out, but read as names.
TEST_F(CDlgSortTest, freshStoreListsNineEmptyRowsFromTheLastProfileDown) {
    CDlgSort dialog(game.state, game.store, game.messages);
    const auto& board = *dialog.controlAs<QTableWidget>(control::kLeaderboard);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("成绩排行榜"));
    ASSERT_EQ(board.rowCount(), 9);
    for (int row = 0; row < 9; ++row) {
        // With every total tied, row r holds profile 8 - r: row 0 is profile 8 and row 8 is
        // profile 0.
        EXPECT_EQ(rowTexts(board, row), expectedRow(8 - row, 0, 0, 0, QStringLiteral("0.00 %")));
        // Assistive technology reads the name, not its letters.
        EXPECT_EQ(board.item(row, 0)->data(Qt::AccessibleTextRole).toString(),
                  profileInfo(8 - row).name);
    }
    // Building the board writes a key with the default texts for every profile.
    for (int p = 0; p < kProfileCount; ++p) {
        const QString key = profileKeyPath(p);
        EXPECT_TRUE(game.store.keyExists(key)) << p;
        EXPECT_EQ(game.store.readValue(key, QStringLiteral("FlagEasy")), defaultFlagText(0));
        EXPECT_EQ(game.store.readValue(key, QStringLiteral("FlagMid")), defaultFlagText(1));
        EXPECT_EQ(game.store.readValue(key, QStringLiteral("FlagDif")), defaultFlagText(2));
    }
    EXPECT_TRUE(messages.texts.isEmpty());
}

TEST_F(CDlgSortTest, boardHasFiveCentredColumnsOfEqualWidthAndSelectsWholeRows) {
    CDlgSort dialog(game.state, game.store, game.messages);
    const auto& board = *dialog.controlAs<QTableWidget>(control::kLeaderboard);
    const QStringList headers = {QStringLiteral("用户"), QStringLiteral("初级"),
                                 QStringLiteral("中级"), QStringLiteral("高级"),
                                 QStringLiteral("总体进度")};
    ASSERT_EQ(board.columnCount(), 5);
    // The client width excludes the frame on both sides; each column gets the integer fifth, so a
    // 503-pixel client gives five columns of 100.
    const int clientWidth = board.width() - 2 * board.frameWidth();
    for (int c = 0; c < 5; ++c) {
        EXPECT_EQ(board.horizontalHeaderItem(c)->text(), headers[c]);
        EXPECT_EQ(board.columnWidth(c), clientWidth / 5);
        EXPECT_EQ(board.item(0, c)->textAlignment(), int(Qt::AlignCenter));
    }
    EXPECT_TRUE(board.showGrid());
    EXPECT_EQ(board.selectionBehavior(), QAbstractItemView::SelectRows);
}

// Higher totals stand higher; equal totals put the later profile above the earlier one.
TEST_F(CDlgSortTest, rowsAreOrderedByTotalWithTiesInReverseProfileOrder) {
    // Worked numbers: profile 7 is full at 598, 479 and 285, shown as 100.00 %, so the whole is
    // 1362 questions. Profile 0's 10 gives 0.73 %, and profiles 5 and 2 both total 6 for 0.44 %,
    // so 5 stands above 2. The other five tie at zero, with 8 first and 1 last.
    storeSolved(game.store, 2, 1, 2, 3);
    storeSolved(game.store, 5, 6, 0, 0);
    storeSolved(game.store, 7, 598, 479, 285);
    storeSolved(game.store, 0, 10, 0, 0);

    CDlgSort dialog(game.state, game.store, game.messages);
    const auto& board = *dialog.controlAs<QTableWidget>(control::kLeaderboard);
    ASSERT_EQ(board.rowCount(), 9);
    EXPECT_EQ(rowTexts(board, 0), expectedRow(7, 598, 479, 285, QStringLiteral("100.00 %")));
    EXPECT_EQ(rowTexts(board, 1), expectedRow(0, 10, 0, 0, QStringLiteral("0.73 %")));
    EXPECT_EQ(rowTexts(board, 2), expectedRow(5, 6, 0, 0, QStringLiteral("0.44 %")));
    EXPECT_EQ(rowTexts(board, 3), expectedRow(2, 1, 2, 3, QStringLiteral("0.44 %")));
    EXPECT_EQ(rowTexts(board, 4), expectedRow(8, 0, 0, 0, QStringLiteral("0.00 %")));
    EXPECT_EQ(rowTexts(board, 8), expectedRow(1, 0, 0, 0, QStringLiteral("0.00 %")));
}

// The running challenge is ahead of the store; its profile's key is not even opened.
TEST_F(CDlgSortTest, runningChallengeShowsTheActiveProfileFromMemory) {
    ChallengeState& s = game.state;
    s.currentProfile = 3;
    s.challengeRunning = true;
    // The counts left give 4, 1 and 0 solved: 5 of 1362 questions, shown as 0.37 %.
    s.currentLeftEasy = 598 - 4;
    s.currentLeftMid = 479 - 1;
    s.currentLeftDif = 285;

    CDlgSort dialog(game.state, game.store, game.messages);
    const auto& board = *dialog.controlAs<QTableWidget>(control::kLeaderboard);
    ASSERT_EQ(board.rowCount(), 9);
    EXPECT_EQ(rowTexts(board, 0), expectedRow(3, 4, 1, 0, QStringLiteral("0.37 %")));
    // The active profile's key is not created, because its row is taken from memory.
    EXPECT_FALSE(game.store.keyExists(profileKeyPath(3)));
}

TEST_F(CDlgSortTest, withoutARunningChallengeTheActiveProfileIsReadFromTheStore) {
    ChallengeState& s = game.state;
    s.currentProfile = 3;
    // A currentLeftEasy of 0 would read as a full easy level if memory were used; the row shows
    // the stored 2 instead, 2 of 1362 giving 0.15 %.
    s.currentLeftEasy = 0;
    storeSolved(game.store, 3, 2, 0, 0);

    CDlgSort dialog(game.state, game.store, game.messages);
    const auto& board = *dialog.controlAs<QTableWidget>(control::kLeaderboard);
    EXPECT_EQ(rowTexts(board, 0), expectedRow(3, 2, 0, 0, QStringLiteral("0.15 %")));
}

TEST_F(CDlgSortTest, storeFailureShowsTheMessageAndAnEmptyBoard) {
    // With the store blocked, the dialog reports the error and leaves the board with no columns
    // and no rows.
    blockStoreBelowFile(home.path());
    CDlgSort dialog(game.state, game.store, game.messages);
    const auto& board = *dialog.controlAs<QTableWidget>(control::kLeaderboard);
    EXPECT_EQ(messages.texts, QStringList{QStringLiteral("读写注册表错误! ")});
    EXPECT_EQ(board.columnCount(), 0);
    EXPECT_EQ(board.rowCount(), 0);
}

}  // namespace
