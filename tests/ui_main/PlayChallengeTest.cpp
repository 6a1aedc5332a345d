// A whole challenge played through the main window over a real store, by mouse and by key:
// the end-to-end check that the window's buttons, shortcuts and drawing meet play. Each
// scenario of play is tested on its own on the controller (tests/play/), and the drawing of a
// table value in MainWindowPaintingTest.
#include "core/profiles/ProfileTable.h"
#include "core/state/ChallengeState.h"
#include "core/store/ProgressStore.h"
#include "platform/MessageResponder.h"
#include "platform/PictureWidget.h"
#include "resources/Pictures.h"
#include "resources/ResourceIds.h"
#include "support/ChallengeTable.h"
#include "support/MenuItems.h"
#include "ui/main/CMyZorbanixDlg.h"

#include <QAction>
#include <QFont>
#include <QImage>
#include <QStringList>

#include <gtest/gtest.h>

#include <array>
#include <vector>

using namespace play;

namespace {

const QString kLevelComplete = QStringLiteral("恭喜您，本阶段已经全部完成！");
const QString kWelcome = QStringLiteral("                          欢 迎 来 到 Zorbanix ！");

std::array<QString, 3> fullTexts() {
    return {defaultFlagText(0), defaultFlagText(1), defaultFlagText(2)};
}

QString solvedText(int level) {
    return QString(levelSize(level), QLatin1Char('0'));
}

class PlayChallenge : public PlayedWindow {
protected:
    void start() { window->commandAction(command::kStartChallenge)->trigger(); }

    QString menuState() const {
        QString bits;
        for (int menu = 0; menu < 2; ++menu)
            for (int position = 0; position < 4; ++position)
                bits += menuItemAt(*window, menu, position)->isEnabled() ? u'1' : u'0';
        return bits;
    }

    void expectIdle() {
        for (const int id : kRoundControls) EXPECT_FALSE(visible(id)) << id;
        EXPECT_TRUE(visible(control::kResultPicture));
        EXPECT_FALSE(game.state.challengeRunning);
        EXPECT_EQ(menuState(), QStringLiteral("11111101"));
        EXPECT_FALSE(window->isTimerRunning(timer::kRotation));
        EXPECT_EQ(window->statusPaneText(1), kWelcome);
        EXPECT_TRUE(window->highlightRect.isEmpty());
    }
};

}  // namespace

// One challenge played through the window as a player plays it, by mouse and by key: the
// start from its shortcut puts out the table in its fonts, the first question's kept
// pictures and the turning picture, and locks the menu; a question left with 下一题 comes back
// once the working list is empty; a wrong answer shows the sad face before its sound and is
// taken back with Ctrl+Z; a hint stands in the level pane until the reset; a right answer
// plays its sound before the happy face shows, framed around the last click; a solved question
// counts in the intermediate level's own format; the congratulation leaves only 结束, and the
// end saves both questions as solved.
TEST_F(PlayChallenge, aChallengePlayedThroughTheWindow) {
    std::array<QString, 3> texts = fullTexts();
    texts[1] = progressWithUnsolved(1, {10, 20});
    seedStore(3, 1, texts);
    openWindow();
    game.state.cardFace = 0;
    EXPECT_EQ(menuState(), QStringLiteral("11111101"));
    pressKey(Qt::Key_F2, Qt::ControlModifier);
    const ChallengeState& s = game.state;
    ASSERT_TRUE(s.challengeRunning);
    const std::string first = bankLists()[1][10];
    const std::string second = bankLists()[1][20];
    ASSERT_EQ(s.questionText, first);
    EXPECT_EQ(window->controlText(control::kLevelLabel), QStringLiteral("难度：中 级"));
    EXPECT_EQ(window->controlText(control::kProgressPercent), QStringLiteral("阶段进度：99.58 %"));
    const std::array<int, 4> suitBase = {picture::kSpadesAce - 1, picture::kHeartsAce - 1,
                                         picture::kClubsAce - 1, picture::kDiamondsAce - 1};
    for (std::size_t k = 0; k < 4; ++k) {
        const int id = control::kCard1 + static_cast<int>(k);
        EXPECT_EQ(window->pictureControl(id)->picture(), resourcePicture(suitBase[k] + s.card[k]));
        EXPECT_EQ(window->controlText(id + 4), QString::number(s.card[k]));
    }
    EXPECT_EQ(window->pictureControl(control::kPortrait)->picture(),
              resourcePicture(picture::portrait(3)));
    EXPECT_EQ(window->controlText(control::kProfileName), profileInfo(3).spacedName);
    struct Shown {
        int id;
        double points;  // 0: no font of its own
        bool enabled;
    };
    const std::vector<Shown> shown = {
        {control::kCard1, 0, true},           {control::kNumber1, 19.2, true},
        {control::kNumber4, 19.2, true},      {control::kStepResult1, 19.2, false},
        {control::kStepResult3, 19.2, false}, {control::kFormulaLabel, 15.6, true},
        {control::kFormula, 15.6, true},      {control::kStepText1, 15.6, true},
        {control::kStepText3, 15.6, true},    {control::kStepText2, 15.6, true},
        {control::kStepLabel1, 15.6, true},   {control::kStepLabel3, 15.6, true},
        {control::kReset, 15.6, false},       {control::kNext, 15.6, true},
        {control::kLevelLabel, 15.6, true},   {control::kPlus, 19.2, false},
        {control::kDivide, 19.2, false},      {control::kEnd, 15.6, true},
        {control::kPortrait, 0, true},        {control::kProfileName, 15.6, true},
        {control::kSolvedNow, 15.6, true},    {control::kProgressPercent, 15.6, true},
        {control::kRotatingPicture, 0, true},
    };
    for (const Shown& c : shown) {
        EXPECT_TRUE(visible(c.id)) << c.id;
        EXPECT_EQ(enabled(c.id), c.enabled) << c.id;
        if (c.points > 0) {
            EXPECT_NEAR(window->control(c.id)->font().pointSizeF(), c.points, 0.05) << c.id;
        }
    }
    // Start, profile selection and settings locked; restore locked, summary open.
    EXPECT_EQ(menuState(), QStringLiteral("00011110"));
    EXPECT_TRUE(window->isTimerRunning(timer::kRotation));
    EXPECT_TRUE(window->isTimerRunning(timer::kFirstFrame));

    click(control::kNext);  // left unanswered
    EXPECT_EQ(s.questionText, second);
    EXPECT_EQ(s.skippedList[1], QuestionList{first});
    EXPECT_EQ(window->controlText(control::kSolvedNow), QStringLiteral("本次完成：0 "));
    EXPECT_EQ(window->controlText(control::kProgressPercent), QStringLiteral("阶段进度：99.58 %"));
    // The new question as dealt: cards drawn over their controls, captions, cleared rows.
    for (std::size_t k = 0; k < 4; ++k) {
        const int id = control::kCard1 + static_cast<int>(k);
        EXPECT_EQ(window->pictureControl(id)->drawing(), resourcePicture(suitBase[k] + s.card[k]));
        EXPECT_EQ(window->controlText(id + 4), QString::number(s.card[k]));
        EXPECT_TRUE(enabled(id + 4));
    }

    SoundsBesideResultPicture beside(game.sounds, [this] { return resultPictureDrawn(); });
    const auto wrong = findChoices(s.card, [](double v) { return !isTwentyFour(v); });
    ASSERT_TRUE(wrong);
    chooseAll(*wrong);
    EXPECT_EQ(beside.sent, QStringList{"wrong @wrong"});
    EXPECT_EQ(s.answerState, 0);
    pressKey(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(resultPictureDrawn(), QStringLiteral("none"));
    EXPECT_TRUE(enabled(buttonOf(wrong->back())));

    const QString levelText = window->statusPaneText(CMyZorbanixDlg::kLevelPane);
    window->commandAction(command::kHint)->trigger();
    EXPECT_NE(window->statusPaneText(CMyZorbanixDlg::kLevelPane), levelText);
    click(control::kReset);
    EXPECT_EQ(window->statusPaneText(CMyZorbanixDlg::kLevelPane), levelText);

    const auto right = findChoices(s.card, isTwentyFour);
    ASSERT_TRUE(right);
    chooseAll(*right);
    EXPECT_EQ(beside.sent, (QStringList{"wrong @wrong", "right @none"}));
    EXPECT_EQ(resultPictureDrawn(), QStringLiteral("right"));
    EXPECT_EQ(window->highlightRect, frameAround(*window, buttonOf(right->back())));
    EXPECT_FALSE(window->commandAction(command::kUndo)->isEnabled());
    click(control::kNext);
    EXPECT_EQ(window->controlText(control::kSolvedNow), QStringLiteral("本次完成： 1 "));
    EXPECT_EQ(window->controlText(control::kProgressPercent), QStringLiteral("阶段进度：99.79 %"));
    EXPECT_EQ(s.questionText, first);
    EXPECT_TRUE(s.skippedList[1].empty());
    EXPECT_EQ(window->pictureControl(control::kResultPicture)->picture(),
              resourcePicture(picture::kNeutral));
    EXPECT_EQ(resultPictureDrawn(), QStringLiteral("none"));

    // The only question left, set aside halfway, comes straight back without its frame.
    click(control::kNumber1);
    click(control::kNext);
    EXPECT_EQ(s.questionText, first);
    EXPECT_TRUE(window->highlightRect.isEmpty());
    EXPECT_FALSE(enabled(control::kReset));

    ASSERT_NO_FATAL_FAILURE(solve());
    click(control::kNext);
    EXPECT_EQ(messages.texts, QStringList{kLevelComplete});
    EXPECT_EQ(window->controlText(control::kSolvedNow), QStringLiteral("本次完成： 2 "));
    EXPECT_EQ(window->controlText(control::kProgressPercent), QStringLiteral("阶段进度：100.00 %"));
    EXPECT_FALSE(enabled(control::kNext));
    EXPECT_FALSE(enabled(control::kReset));
    EXPECT_TRUE(enabled(control::kEnd));

    pressKey(Qt::Key_F4);
    expectIdle();
    EXPECT_EQ(messages.texts, QStringList{kLevelComplete});
    EXPECT_EQ(storedValue(profileKeyPath(3), "FlagMid"), solvedText(1));
    EXPECT_EQ(storedValue(statusKeyPath(), "FlagStatus"), QStringLiteral("31"));
    expectStoredLengths(3);
    EXPECT_EQ(s.shownLevel, 1);
}
