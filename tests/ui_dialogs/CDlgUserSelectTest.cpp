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

#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <algorithm>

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
        EXPECT_EQ(dialog.controlAs<QLabel>(control::kProfileCaption)->text(), profileCaption(p));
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

// Opened while another profile is active, the list shows no profile as current: no focus
// frame on the first icon, and the first key press does not pick a profile by itself.
TEST_F(CDlgUserSelectTest, opensWithoutAFocusFrameOnAnyProfile) {
    game.state.currentProfile = 4;
    CDlgUserSelect dialog(game.state);
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    QTest::qWait(20);
    const QListWidget* list = profileList(dialog);
    EXPECT_FALSE(list->currentIndex().isValid());
    EXPECT_TRUE(list->selectedItems().isEmpty());
    EXPECT_EQ(game.state.currentProfile, 4);
}

// Lines of the caption as the label lays them out: its own breaks, then the breaks at blanks
// of a line wider than the label.
static QStringList laidOutLines(const QLabel& label) {
    QStringList lines;
    for (const QString& paragraph : label.text().split(QLatin1Char('\n'))) {
        QTextLayout layout(paragraph, label.font());
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(label.contentsRect().width());
            lines << paragraph.mid(line.textStart(), line.textLength());
        }
        layout.endLayout();
    }
    return lines;
}

// Every profile's letter-spaced name and its era in brackets show unbroken in the caption's
// own font and size, each within one line of the label.
TEST_F(CDlgUserSelectTest, everyCaptionShowsNameAndEraUnbroken) {
    for (int p = 0; p < kProfileCount; ++p) {
        SCOPED_TRACE(p);
        game.state.currentProfile = p;
        CDlgUserSelect dialog(game.state);
        dialog.show();
        const auto& label = *dialog.controlAs<QLabel>(control::kProfileCaption);
        const ProfileInfo& info = profileInfo(p);
        const QString caption = label.text();
        const qsizetype open = caption.indexOf(QStringLiteral("（"));
        const qsizetype close = caption.indexOf(QStringLiteral("）"));
        ASSERT_GT(open, 0);
        ASSERT_GT(close, open);
        const QString era = caption.mid(open, close - open + 1);
        const QStringList lines = laidOutLines(label);
        const auto onOneLine = [&](const QString& part) {
            return std::any_of(lines.begin(), lines.end(),
                               [&](const QString& line) { return line.contains(part); });
        };
        EXPECT_TRUE(onOneLine(info.spacedName)) << lines.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(onOneLine(era)) << lines.join(QLatin1Char('|')).toStdString();
        const QFontMetrics metrics(label.font());
        EXPECT_LE(metrics.horizontalAdvance(info.spacedName), label.contentsRect().width());
        EXPECT_LE(metrics.horizontalAdvance(era), label.contentsRect().width());
        EXPECT_LE(lines.size() * metrics.lineSpacing(), label.contentsRect().height());
    }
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
