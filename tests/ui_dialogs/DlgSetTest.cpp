/*
 * Checks the settings dialog against the fixture's ChallengeState, sound recorder and
 * GameSettings: the choices it opens with, its captions and access keys, its layout, and what OK,
 * Cancel and Escape copy back. Tests that go through runSettingsCommand first register a
 * whenModalOpens callback, which acts on the modal dialog. The callback's click closes the dialog,
 * which lets the command return. In each radio group index 0 is the first button and 1 the second,
 * and the level group's third button is 2.
 */
#include "DialogTestSupport.h"
#include "resources/ResourceIds.h"
#include "support/TestGame.h"
#include "ui/dialogs/DialogCommands.h"
#include "ui/dialogs/DlgSet.h"

#include <QCheckBox>
#include <QKeySequence>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class DlgSetTest : public ::testing::Test {
protected:
    TestGame game;
};

// Goes through QAbstractButton, so it serves radio buttons and check boxes alike.
bool isChecked(const DlgSet& dialog, int id) {
    return dialog.controlAs<QAbstractButton>(id)->isChecked();
}

// The cast fails the test if a dialog other than DlgSet opens modally.
void clickInOpenDialog(int buttonId) {
    whenModalOpens([buttonId](QWidget* w) {
        auto* dialog = qobject_cast<DlgSet*>(w);
        ASSERT_NE(dialog, nullptr);
        dialog->controlAs<QPushButton>(buttonId)->click();
    });
}

// The dialog shows the choices of the last finished challenge, not the current settings.
TEST_F(DlgSetTest, opensWithTheChoicesShownWhenTheLastChallengeEnded) {
    // The current values differ from the shown ones, so the checked buttons prove the dialog reads
    // the shown fields. Shown values of 1 check intermediate, ÷ and the digit faces.
    ChallengeState& s = game.state;
    s.currentLevel = 2;
    s.divisionSign = 0;
    s.cardFace = 0;
    s.shownLevel = 1;
    s.shownDivisionSign = 1;
    s.shownCardFace = 1;
    s.musicOn = true;

    DlgSet dialog(game.state, game.sounds, game.settings);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("设置"));
    EXPECT_TRUE(isChecked(dialog, control::kLevelIntermediate));
    EXPECT_FALSE(isChecked(dialog, control::kLevelBeginner));
    EXPECT_FALSE(isChecked(dialog, control::kLevelAdvanced));
    EXPECT_TRUE(isChecked(dialog, control::kDivisionSign));
    EXPECT_FALSE(isChecked(dialog, control::kSlashSign));
    EXPECT_TRUE(isChecked(dialog, control::kDigitFaces));
    EXPECT_FALSE(isChecked(dialog, control::kPokerFaces));
    EXPECT_TRUE(isChecked(dialog, control::kMusic));
}

// Each radio group holds exactly one choice, independently of the other groups.
TEST_F(DlgSetTest, radioGroupsAreIndependent) {
    // The fixture's default state is used here, and poker faces must stay checked after clicks in
    // the other two groups.
    DlgSet dialog(game.state, game.sounds, game.settings);
    dialog.controlAs<QRadioButton>(control::kLevelAdvanced)->click();
    dialog.controlAs<QRadioButton>(control::kDivisionSign)->click();
    EXPECT_TRUE(isChecked(dialog, control::kLevelAdvanced));
    EXPECT_FALSE(isChecked(dialog, control::kLevelBeginner));
    EXPECT_TRUE(isChecked(dialog, control::kDivisionSign));
    EXPECT_TRUE(isChecked(dialog, control::kPokerFaces));
}

// The captions keep their blanks and gain only their access key, which no two controls share;
// assistive technology reads them without it.
TEST_F(DlgSetTest, controlTextsKeepTheirBlanksAndGainAnAccessKey) {
    DlgSet dialog(game.state, game.sounds, game.settings);
    // Group boxes carry their caption in the title property and other controls in text, so the
    // lookup below tries title first.
    const std::pair<int, QString> texts[] = {
        {control::kLevelGroup, QStringLiteral("难度选择(&L)")},
        {control::kLevelBeginner, QStringLiteral(" 初  级(&E)")},
        {control::kLevelIntermediate, QStringLiteral(" 中  级(&M)")},
        {control::kLevelAdvanced, QStringLiteral(" 高  级(&H)")},
        {control::kDivisionGroup, QStringLiteral("除  号(&D)")},
        {control::kSlashSign, QStringLiteral("    &/")},
        {control::kDivisionSign, QStringLiteral("    ÷(&V)")},
        {control::kFaceGroup, QStringLiteral("图  案(&F)")},
        {control::kPokerFaces, QStringLiteral(" 扑   克(&S)")},
        {control::kDigitFaces, QStringLiteral(" 数   字(&N)")},
        {control::kMusic, QStringLiteral("背景音乐(&U)")},
        {control::kShowClock, QStringLiteral("显示思考用时(&T)")},
        {control::kOk, QStringLiteral("确定(&O)")},
        {control::kCancel, QStringLiteral("取消(&C)")},
    };
    // A set smaller than the table would mean two captions share an access key.
    QSet<QKeySequence> keys;
    for (const auto& [id, text] : texts) {
        QWidget* control = dialog.control(id);
        ASSERT_NE(control, nullptr) << id;
        const QString shown = control->property("title").isValid()
                                  ? control->property("title").toString()
                                  : control->property("text").toString();
        EXPECT_EQ(shown, text) << id;
        keys.insert(QKeySequence::mnemonic(shown));
    }
    EXPECT_EQ(keys.size(), static_cast<qsizetype>(std::size(texts)));
    // Accessible names drop the access-key suffix and the blanks, so " 初  级(&E)" is read as 初级.
    EXPECT_EQ(dialog.control(control::kOk)->accessibleName(), QStringLiteral("确定"));
    EXPECT_EQ(dialog.control(control::kLevelBeginner)->accessibleName(), QStringLiteral("初级"));
}

// Before any challenge has ended, OK at once resets all three settings to the first choice.
TEST_F(DlgSetTest, okAtProgramStartChoosesTheFirstOfEachGroup) {
    ChallengeState& s = game.state;
    // Level 2 becomes 0. With no challenge ended, the shown choices are the first of each group,
    // and OK copies them.
    s.currentLevel = 2;
    clickInOpenDialog(1);
    runSettingsCommand(nullptr, game.services());
    EXPECT_EQ(s.currentLevel, 0);
    EXPECT_EQ(s.divisionSign, 0);
    EXPECT_EQ(s.cardFace, 0);
}

TEST_F(DlgSetTest, okCopiesTheChangedChoices) {
    whenModalOpens([&](QWidget* w) {
        auto* dialog = qobject_cast<DlgSet*>(w);
        ASSERT_NE(dialog, nullptr);
        // Advanced, ÷ and digits give level 2, sign 1 and face 1 once OK is clicked.
        dialog->controlAs<QRadioButton>(control::kLevelAdvanced)->click();
        dialog->controlAs<QRadioButton>(control::kDivisionSign)->click();
        dialog->controlAs<QRadioButton>(control::kDigitFaces)->click();
        dialog->controlAs<QPushButton>(control::kOk)->click();
    });
    runSettingsCommand(nullptr, game.services());
    const ChallengeState& s = game.state;
    EXPECT_EQ(s.currentLevel, 2);
    EXPECT_EQ(s.divisionSign, 1);
    EXPECT_EQ(s.cardFace, 1);
}

// The music box acts at once, but only OK sends music commands; Cancel copies nothing.
TEST_F(DlgSetTest, cancelWithTheMusicBoxTickedKeepsMusicOnButSendsNothing) {
    ChallengeState& s = game.state;
    s.currentLevel = 2;
    whenModalOpens([&](QWidget* w) {
        auto* dialog = qobject_cast<DlgSet*>(w);
        ASSERT_NE(dialog, nullptr);
        // The box sets musicOn while the dialog is still open, before any button is pressed.
        dialog->controlAs<QCheckBox>(control::kMusic)->click();
        EXPECT_TRUE(game.state.musicOn);
        // A level change that Cancel must discard.
        dialog->controlAs<QRadioButton>(control::kLevelIntermediate)->click();
        dialog->controlAs<QPushButton>(control::kCancel)->click();
    });
    runSettingsCommand(nullptr, game.services());
    EXPECT_TRUE(s.musicOn);
    // musicOn changed, yet no music command was sent.
    EXPECT_TRUE(game.sounds.events.isEmpty());
    EXPECT_EQ(s.currentLevel, 2);
    // Sign and face keep the values the state held before the dialog opened.
    EXPECT_EQ(s.divisionSign, 1);
    EXPECT_EQ(s.cardFace, 1);

    // The new dialog reads musicOn, which Cancel left on, so its box opens ticked.
    DlgSet reopened(game.state, game.sounds, game.settings);
    EXPECT_TRUE(isChecked(reopened, control::kMusic));
}

TEST_F(DlgSetTest, okTurnsTheMusicAsTheBoxSays) {
    struct Case {
        bool musicOn;
        QStringList commands;
    };
    const Case cases[] = {
        {true, {QStringLiteral("music on")}},
        {false, {QStringLiteral("music off")}},
    };
    for (const Case& c : cases) {
        // Cleared for each case so that only this case's OK is seen.
        game.sounds.events.clear();
        // The box opens on musicOn, so an unchanged OK sends the command that matches it.
        game.state.musicOn = c.musicOn;
        clickInOpenDialog(1);
        runSettingsCommand(nullptr, game.services());
        EXPECT_EQ(game.sounds.events, c.commands) << c.musicOn;
    }
}

TEST_F(DlgSetTest, escapeCopiesNothing) {
    game.state.currentLevel = 1;
    whenModalOpens([&](QWidget* w) {
        auto* dialog = qobject_cast<DlgSet*>(w);
        ASSERT_NE(dialog, nullptr);
        dialog->controlAs<QRadioButton>(control::kLevelAdvanced)->click();
        // Escape acts as Cancel: the level stays 1 despite the advanced click, and no command is
        // sent.
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    runSettingsCommand(nullptr, game.services());
    EXPECT_EQ(game.state.currentLevel, 1);
    EXPECT_TRUE(game.sounds.events.isEmpty());
}

// The thinking clock is off until the player ticks it; OK keeps the tick for the next runs,
// Cancel forgets it.
TEST_F(DlgSetTest, thinkingClockBoxIsSavedOnlyByOk) {
    // A stored false makes the box open unticked.
    game.settings.setShowsThinkingClock(false);
    {
        DlgSet dialog(game.state, game.sounds, game.settings);
        auto* box = dialog.controlAs<QCheckBox>(control::kShowClock);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->text(), QStringLiteral("显示思考用时(&T)"));
        EXPECT_FALSE(box->isChecked());
    }
    // Cancel runs first, then OK. Each run ticks the box from unticked, because Cancel stored
    // nothing.
    for (bool ok : {false, true}) {
        whenModalOpens([ok](QWidget* w) {
            auto* dialog = qobject_cast<DlgSet*>(w);
            ASSERT_NE(dialog, nullptr);
            dialog->controlAs<QCheckBox>(control::kShowClock)->click();
            dialog->controlAs<QPushButton>(ok ? control::kOk : control::kCancel)->click();
        });
        runSettingsCommand(nullptr, game.services());
        // A newly built GameSettings stands for a later run, so it shows whether the tick was kept
        // beyond game.settings.
        EXPECT_EQ(GameSettings().showsThinkingClock(), ok);
    }
    DlgSet reopened(game.state, game.sounds, game.settings);
    EXPECT_TRUE(isChecked(reopened, control::kShowClock));
    // Stores false again so that the tick does not carry into later tests.
    game.settings.setShowsThinkingClock(false);
}

// The added box sits inside the dialog and covers none of the other controls.
TEST_F(DlgSetTest, thinkingClockBoxOverlapsNoOtherControl) {
    DlgSet dialog(game.state, game.sounds, game.settings);
    // Geometry is in the dialog's own coordinates, which is why it is compared with rect() and not
    // with geometry().
    const QRect box = dialog.control(control::kShowClock)->geometry();
    EXPECT_TRUE(dialog.rect().contains(box));
    for (int id : {control::kLevelGroup, control::kDivisionGroup, control::kFaceGroup,
                   control::kMusic, control::kOk, control::kCancel}) {
        // Checked against the group boxes as wholes, plus the music box and both push buttons.
        EXPECT_FALSE(dialog.control(id)->geometry().intersects(box)) << id;
    }
}

}  // namespace
