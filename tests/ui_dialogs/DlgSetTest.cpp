#include "DialogTestSupport.h"
#include "support/RecordingMediaCommands.h"
#include "ui/dialogs/DialogCommands.h"
#include "ui/dialogs/DlgSet.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class DlgSetTest : public ::testing::Test {
protected:
    void SetUp() override { resetGameState(); }
    RecordingMediaCommands media;
};

bool isChecked(const DlgSet& dialog, int id) {
    return dialog.controlAs<QAbstractButton>(id)->isChecked();
}

void clickInOpenDialog(int buttonId) {
    whenModalOpens([buttonId](QWidget* w) {
        auto* dialog = qobject_cast<DlgSet*>(w);
        ASSERT_NE(dialog, nullptr);
        dialog->controlAs<QPushButton>(buttonId)->click();
    });
}

// The dialog shows the choices of the last finished challenge, not the current settings.
TEST_F(DlgSetTest, opensWithTheChoicesShownWhenTheLastChallengeEnded) {
    ChallengeState& s = challengeState();
    s.currentLevel = 2;
    s.divisionSign = 0;
    s.cardFace = 0;
    s.shownLevel = 1;
    s.shownDivisionSign = 1;
    s.shownCardFace = 1;
    s.musicOn = true;

    DlgSet dialog;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("设置"));
    EXPECT_TRUE(isChecked(dialog, 1044));
    EXPECT_FALSE(isChecked(dialog, 1043));
    EXPECT_FALSE(isChecked(dialog, 1045));
    EXPECT_TRUE(isChecked(dialog, 1048));
    EXPECT_FALSE(isChecked(dialog, 1047));
    EXPECT_TRUE(isChecked(dialog, 1051));
    EXPECT_FALSE(isChecked(dialog, 1050));
    EXPECT_TRUE(isChecked(dialog, 1075));
}

// Each radio group holds exactly one choice, independently of the other groups.
TEST_F(DlgSetTest, radioGroupsAreIndependent) {
    DlgSet dialog;
    dialog.controlAs<QRadioButton>(1045)->click();
    dialog.controlAs<QRadioButton>(1048)->click();
    EXPECT_TRUE(isChecked(dialog, 1045));
    EXPECT_FALSE(isChecked(dialog, 1043));
    EXPECT_TRUE(isChecked(dialog, 1048));
    EXPECT_TRUE(isChecked(dialog, 1050));
}

TEST_F(DlgSetTest, controlTextsKeepTheirBlanks) {
    DlgSet dialog;
    const std::pair<int, QString> texts[] = {
        {1055, QStringLiteral("难度选择")}, {1043, QStringLiteral(" 初  级")},
        {1044, QStringLiteral(" 中  级")},  {1045, QStringLiteral(" 高  级")},
        {1047, QStringLiteral("    /")},    {1048, QStringLiteral("    ÷")},
        {1050, QStringLiteral(" 扑   克")}, {1051, QStringLiteral(" 数   字")},
        {1075, QStringLiteral("背景音乐")}, {1, QStringLiteral("确定")},
        {2, QStringLiteral("取消")},
    };
    for (const auto& [id, text] : texts) {
        QWidget* control = dialog.control(id);
        ASSERT_NE(control, nullptr) << id;
        const QString shown = control->property("title").isValid()
                                  ? control->property("title").toString()
                                  : control->property("text").toString();
        EXPECT_EQ(shown, text) << id;
    }
}

// Before any challenge has ended, OK at once resets all three settings to the first choice.
TEST_F(DlgSetTest, okAtProgramStartChoosesTheFirstOfEachGroup) {
    ChallengeState& s = challengeState();
    s.currentLevel = 2;
    clickInOpenDialog(1);
    runSettingsCommand(nullptr);
    EXPECT_EQ(s.currentLevel, 0);
    EXPECT_EQ(s.divisionSign, 0);
    EXPECT_EQ(s.cardFace, 0);
}

TEST_F(DlgSetTest, okCopiesTheChangedChoices) {
    whenModalOpens([](QWidget* w) {
        auto* dialog = qobject_cast<DlgSet*>(w);
        ASSERT_NE(dialog, nullptr);
        dialog->controlAs<QRadioButton>(1045)->click();
        dialog->controlAs<QRadioButton>(1048)->click();
        dialog->controlAs<QRadioButton>(1051)->click();
        dialog->controlAs<QPushButton>(1)->click();
    });
    runSettingsCommand(nullptr);
    const ChallengeState& s = challengeState();
    EXPECT_EQ(s.currentLevel, 2);
    EXPECT_EQ(s.divisionSign, 1);
    EXPECT_EQ(s.cardFace, 1);
}

// The music box acts at once, but only OK sends music commands; Cancel copies nothing.
TEST_F(DlgSetTest, cancelWithTheMusicBoxTickedKeepsMusicOnButSendsNothing) {
    ChallengeState& s = challengeState();
    s.currentLevel = 2;
    whenModalOpens([](QWidget* w) {
        auto* dialog = qobject_cast<DlgSet*>(w);
        ASSERT_NE(dialog, nullptr);
        dialog->controlAs<QCheckBox>(1075)->click();
        EXPECT_TRUE(challengeState().musicOn);
        dialog->controlAs<QRadioButton>(1044)->click();
        dialog->controlAs<QPushButton>(2)->click();
    });
    runSettingsCommand(nullptr);
    EXPECT_TRUE(s.musicOn);
    EXPECT_TRUE(media.commands.isEmpty());
    EXPECT_EQ(s.currentLevel, 2);
    EXPECT_EQ(s.divisionSign, 1);
    EXPECT_EQ(s.cardFace, 1);

    DlgSet reopened;
    EXPECT_TRUE(isChecked(reopened, 1075));
}

TEST_F(DlgSetTest, okSendsTheMusicCommandsOfTheBox) {
    struct Case {
        bool musicOn;
        QStringList commands;
    };
    const Case cases[] = {
        {true,
         {QStringLiteral("open Eternity.mp3 alias start"), QStringLiteral("play start repeat")}},
        {false, {QStringLiteral("close start")}},
    };
    for (const Case& c : cases) {
        media.commands.clear();
        challengeState().musicOn = c.musicOn;
        clickInOpenDialog(1);
        runSettingsCommand(nullptr);
        EXPECT_EQ(media.commands, c.commands) << c.musicOn;
    }
}

TEST_F(DlgSetTest, escapeCopiesNothing) {
    challengeState().currentLevel = 1;
    whenModalOpens([](QWidget* w) {
        auto* dialog = qobject_cast<DlgSet*>(w);
        ASSERT_NE(dialog, nullptr);
        dialog->controlAs<QRadioButton>(1045)->click();
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    runSettingsCommand(nullptr);
    EXPECT_EQ(challengeState().currentLevel, 1);
    EXPECT_TRUE(media.commands.isEmpty());
}

}  // namespace
