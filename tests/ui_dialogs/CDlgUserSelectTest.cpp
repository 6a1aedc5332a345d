#include "DialogTestSupport.h"
#include "core/profiles/ProfileTable.h"
#include "core/store/ProgressStore.h"
#include "resources/Pictures.h"
#include "resources/ResourceIds.h"
#include "support/TempDataHome.h"
#include "support/TestGame.h"
#include "ui/dialogs/CDlgUserSelect.h"
#include "ui/dialogs/DialogCommands.h"
#include "ui/dialogs/PictureFrame.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class CDlgUserSelectTest : public ::testing::Test {
protected:
    void SetUp() override { game.state.solvedLog = summaryHeader(0); }

    TempDataHome home;
    TestGame game;

    static QListWidget* profileList(const CDlgUserSelect& dialog) {
        return dialog.controlAs<QListWidget>(control::kProfileList);
    }
    static void clickItem(CDlgUserSelect& dialog, int index) {
        QListWidget* list = profileList(dialog);
        const QPoint at = list->visualItemRect(list->item(index)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    }
    static void clickEmptySpace(CDlgUserSelect& dialog) {
        QListWidget* list = profileList(dialog);
        const QPoint at(list->viewport()->width() - 3, list->viewport()->height() - 3);
        ASSERT_FALSE(list->indexAt(at).isValid());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    }
    static void expectShowsProfile(const CDlgUserSelect& dialog, int p) {
        EXPECT_EQ(dialog.controlAs<PictureFrame>(control::kProfilePortrait)->picture(),
                  resourcePicture(picture::portrait(p)));
        EXPECT_EQ(dialog.controlAs<QLabel>(control::kProfileCaption)->text(),
                  profileInfo(p).caption);
    }
};

// Before any click the active profile is shown, although no item is selected.
TEST_F(CDlgUserSelectTest, opensWithTheActiveProfileAndNoSelection) {
    game.state.currentProfile = 5;
    CDlgUserSelect dialog(game.state);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("用户选择"));
    const QListWidget* list = profileList(dialog);
    ASSERT_EQ(list->count(), kProfileCount);
    for (int p = 0; p < kProfileCount; ++p) EXPECT_EQ(list->item(p)->text(), profileInfo(p).name);
    EXPECT_TRUE(list->selectedItems().isEmpty());
    EXPECT_EQ(list->viewMode(), QListView::IconMode);
    expectShowsProfile(dialog, 5);
}

// The list, the portrait and the caption are placed from the client size.
TEST_F(CDlgUserSelectTest, controlsArePlacedFromTheClientSize) {
    CDlgUserSelect dialog(game.state);
    const int w = dialog.width();
    const int h = dialog.height();
    const int m = w / 50;
    const int x0 = w / 2 + m + w / 20 + 3 * w / 25;
    EXPECT_EQ(dialog.control(control::kProfileList)->geometry(), QRect(m, m, w / 2, 4 * h / 5));
    EXPECT_EQ(dialog.control(control::kProfilePortrait)->geometry(), QRect(x0, m, w / 4, w / 4));
    EXPECT_EQ(dialog.control(control::kProfileCaption)->geometry(),
              QRect(x0, m + w / 4 + 10, static_cast<int>((w / 4) * 1.1), w / 5));
}

TEST_F(CDlgUserSelectTest, clickMakesTheProfileActiveAtOnceAndEmptiesTheLog) {
    CDlgUserSelect dialog(game.state);
    dialog.show();
    clickItem(dialog, 3);
    EXPECT_EQ(game.state.currentProfile, 3);
    EXPECT_TRUE(game.state.solvedLog.isEmpty());
    expectShowsProfile(dialog, 3);
}

// A click beside the icons selects nobody: the profile stays, the log is emptied all the same.
TEST_F(CDlgUserSelectTest, clickOnEmptySpaceKeepsTheProfileButEmptiesTheLog) {
    game.state.currentProfile = 2;
    CDlgUserSelect dialog(game.state);
    dialog.show();
    clickEmptySpace(dialog);
    EXPECT_EQ(game.state.currentProfile, 2);
    EXPECT_TRUE(game.state.solvedLog.isEmpty());
    expectShowsProfile(dialog, 2);
}

// Cancel undoes nothing, and the chosen profile is the one the status value carries.
TEST_F(CDlgUserSelectTest, cancelKeepsTheClickedProfileForTheStatusValue) {
    game.state.currentLevel = 1;
    whenModalOpens([&](QWidget* w) {
        auto* dialog = qobject_cast<CDlgUserSelect*>(w);
        ASSERT_NE(dialog, nullptr);
        clickItem(*dialog, 3);
        dialog->controlAs<QPushButton>(control::kCancel)->click();
    });
    runUserSelectCommand(nullptr, game.services());
    EXPECT_EQ(game.state.currentProfile, 3);

    ASSERT_TRUE(SaveStatus(game.state, game.store));
    EXPECT_EQ(game.store.readValue(statusKeyPath(), QStringLiteral("FlagStatus")),
              QStringLiteral("31"));
}

}  // namespace
