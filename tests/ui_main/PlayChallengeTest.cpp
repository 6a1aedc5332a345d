// A whole challenge through the main window over a real store: the start with its restart
// question, the next question's booking, the congratulations and the end with what it saves.
#include "core/game/QuestionDraw.h"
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
#include "ui/main/MainTable.h"
#include "ui/main/MainWindowGeometry.h"

#include <QAction>
#include <QFont>
#include <QImage>
#include <QStringList>

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

using namespace play;

namespace {

const QString kRegistryError = QStringLiteral("读写注册表错误! ");
const QString kLevelComplete = QStringLiteral("恭喜您，本阶段已经全部完成！");
const QString kAllComplete = QStringLiteral(
    "    您已经成功到达了终点！\n并拥有了坚持不懈，勇于探索的宝贵品质！\n为您点赞！！！");
const QString kWelcome = QStringLiteral("                          欢 迎 来 到 Zorbanix ！");

// Every control of the game table; only the result picture stays out of this list, it always shows.
const std::vector<int> kTableControls = {control::kCard1,        control::kCard2,
                                         control::kCard3,        control::kCard4,
                                         control::kNumber1,      control::kNumber2,
                                         control::kNumber3,      control::kNumber4,
                                         control::kPlus,         control::kMinus,
                                         control::kTimes,        control::kDivide,
                                         control::kStepLabel1,   control::kStepLabel2,
                                         control::kStepLabel3,   control::kStepResult1,
                                         control::kStepResult2,  control::kStepResult3,
                                         control::kNext,         control::kReset,
                                         control::kLevelLabel,   control::kProgressPercent,
                                         control::kStepText3,    control::kStepText2,
                                         control::kStepText1,    control::kEnd,
                                         control::kFormulaLabel, control::kFormula,
                                         control::kPortrait,     control::kSolvedNow,
                                         control::kProfileName,  control::kRotatingPicture};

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
        for (const int id : kTableControls) EXPECT_FALSE(visible(id)) << id;
        expectTableState(TableState::Idle, TableTexts::Keep);
        EXPECT_TRUE(visible(control::kResultPicture));
        EXPECT_FALSE(game.state.challengeRunning);
        EXPECT_EQ(menuState(), QStringLiteral("11111101"));
        EXPECT_FALSE(window->isTimerRunning(timer::kRotation));
        EXPECT_EQ(window->statusPaneText(1), kWelcome);
        EXPECT_TRUE(game.state.highlightRect.isEmpty());
    }

    // After a declined restart the logo stands centred in its own size, and the idle logo does
    // not show around it.
    void expectOnlyTheCentredLogo() {
        const QImage table = window->table()->grab().toImage();
        const int w = window->clientWidth();
        const int h = window->clientHeight();
        const QImage logo = resourcePicture(picture::kLogo);
        const QRect centred(QPoint((w - logo.width()) / 2, (h - logo.height()) / 2), logo.size());
        const QRect idle = logoRect(w, h);
        const QColor background = table.pixelColor(5, 5);
        EXPECT_NE(table.pixelColor(centred.center()), background);
        int probes = 0;
        for (int y = idle.top(); y <= idle.bottom(); ++y)
            for (int x = idle.left(); x <= idle.right(); ++x)
                if (!centred.contains(x, y)) {
                    ++probes;
                    ASSERT_EQ(table.pixelColor(x, y), background) << x << "," << y;
                }
        EXPECT_GT(probes, 0);
    }

    // The stored texts of a profile keep their lengths.
    void expectStoredLengths(int profile) {
        const QString key = profileKeyPath(profile);
        EXPECT_EQ(storedValue(key, "FlagEasy").size(), 598);
        EXPECT_EQ(storedValue(key, "FlagMid").size(), 479);
        EXPECT_EQ(storedValue(key, "FlagDif").size(), 285);
    }
};

}  // namespace

// The start shows the table in its fonts and enabled states, the level, the percentages, the
// first question in the chosen card faces, the profile, and locks the menu. Profile 3's
// beginner text has questions 0 and 5 solved.
TEST_F(PlayChallenge, startShowsTheFirstQuestionAndLocksTheMenu) {
    std::array<QString, 3> texts = fullTexts();
    texts[0][0] = u'0';
    texts[0][5] = u'0';
    seedStore(3, 0, texts);
    openWindow();
    game.state.cardFace = 0;
    EXPECT_EQ(menuState(), QStringLiteral("11111101"));
    start();

    const ChallengeState& s = game.state;
    EXPECT_TRUE(messages.texts.isEmpty());
    EXPECT_TRUE(s.challengeRunning);
    EXPECT_EQ(s.currentProfile, 3);
    EXPECT_EQ(window->controlText(control::kLevelLabel), QStringLiteral("难度：初 级"));
    EXPECT_EQ(window->statusPaneText(1),
              QStringLiteral("  初 级 共 598 题                 三 个 阶 段 共 1362 题"));
    EXPECT_EQ(window->controlText(control::kSolvedNow), QStringLiteral("本次完成：0 "));
    EXPECT_EQ(window->controlText(control::kProgressPercent), QStringLiteral("阶段进度：0.33 %"));
    EXPECT_EQ(s.poolList[0].size(), 596u);
    EXPECT_EQ(s.poolList[0][0], bankLists()[0][1]);
    EXPECT_EQ(s.solvedLog, summaryHeader(3));

    // The first question: drawn from the pool, off the working list, on the cards.
    EXPECT_NE(std::find(s.poolList[0].begin(), s.poolList[0].end(), s.questionText),
              s.poolList[0].end());
    EXPECT_EQ(std::find(s.levelList[0].begin(), s.levelList[0].end(), s.questionText),
              s.levelList[0].end());
    EXPECT_EQ(s.card, readQuestionValues(s.questionText, 0));
    EXPECT_EQ(s.questionLabel, questionLabelFor(s.card));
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
    const std::vector<Shown> table = {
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
    for (const Shown& c : table) {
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
}

// A complete current level asks to restart it, with the level's own question mark: Yes
// writes the fresh text and shows the profile's fixed 0.00 percentage; No leaves the window
// idle. A complete level that is not the current one asks nothing.
TEST_F(PlayChallenge, restartQuestionForACompleteLevel) {
    struct Case {
        const char* name;
        int profile;
        int level;
        int completeLevel;
        MessageAnswer answer;
        const char* question;  // nullptr: none asked
        const char* percent;
    };
    const std::vector<Case> cases = {
        {"profile 0, advanced, Yes", 0, 2, 2, MessageAnswer::Yes, "本阶段已经完成，是否重新开始？",
         "阶段进度：0.00 %"},
        {"profile 1, advanced, Yes", 1, 2, 2, MessageAnswer::Yes, "本阶段已经完成，是否重新开始？",
         "阶段进度：0.00%"},
        {"profile 0, beginner, Yes", 0, 0, 0, MessageAnswer::Yes, "本阶段已经完成，是否重新开始?",
         "阶段进度：0.00 %"},
        {"profile 0, advanced, No", 0, 2, 2, MessageAnswer::No, "本阶段已经完成，是否重新开始？",
         nullptr},
        {"beginner while intermediate is complete", 0, 0, 1, MessageAnswer::Yes, nullptr,
         "阶段进度：0.00 %"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game.state = ChallengeState{};
        messages.texts.clear();
        messages.kinds.clear();
        messages.answers = {c.answer};
        std::array<QString, 3> texts = fullTexts();
        texts[static_cast<std::size_t>(c.completeLevel)] = solvedText(c.completeLevel);
        seedStore(c.profile, c.level, texts);
        openWindow();
        start();

        EXPECT_EQ(messages.texts,
                  c.question ? QStringList{QString::fromUtf8(c.question)} : QStringList{});
        EXPECT_EQ(messages.kinds, c.question ? std::vector<MessageKind>{MessageKind::Question}
                                             : std::vector<MessageKind>{});
        const char* flagName = c.level == 0 ? "FlagEasy" : c.level == 1 ? "FlagMid" : "FlagDif";
        if (c.answer == MessageAnswer::Yes) {
            EXPECT_TRUE(game.state.challengeRunning);
            EXPECT_EQ(window->controlText(control::kProgressPercent), QString::fromUtf8(c.percent));
            EXPECT_EQ(storedValue(profileKeyPath(c.profile), flagName), defaultFlagText(c.level));
            EXPECT_NE(game.state.card[0], 0);
            EXPECT_TRUE(visible(control::kNumber1));
        } else {
            expectIdle();
            EXPECT_EQ(storedValue(profileKeyPath(c.profile), flagName), solvedText(c.level));
            expectOnlyTheCentredLogo();
        }
        window.reset();
    }
}

// The congratulation clears the cards as every other deal does, at their table size: when
// the last question was the first one dealt, the cards do not shrink to their own size, not
// even while the message is up.
TEST_F(PlayChallenge, cardsKeepTheirSizeAtTheCongratulation) {
    std::array<QString, 3> texts = fullTexts();
    texts[0] = progressWithUnsolved(0, {3});
    seedStore(0, 0, texts);
    openWindow();
    start();
    ASSERT_NO_FATAL_FAILURE(solve());
    std::array<QImage, 4> before;
    for (std::size_t k = 0; k < 4; ++k)
        before[k] = window->control(control::kCard1 + static_cast<int>(k))->grab().toImage();
    // While the message is up, and after it.
    std::array<QImage, 4> atMessage;
    messages.onMessage = [&](const QString&) {
        for (std::size_t k = 0; k < 4; ++k)
            atMessage[k] = window->control(control::kCard1 + static_cast<int>(k))->grab().toImage();
    };
    click(control::kNext);
    messages.onMessage = nullptr;
    ASSERT_EQ(messages.texts, QStringList{kLevelComplete});
    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(atMessage[k], before[k]) << k;
        EXPECT_EQ(window->control(control::kCard1 + static_cast<int>(k))->grab().toImage(),
                  before[k])
            << k;
    }
}

// Next sets an unanswered question aside and deals it again once the working list is empty,
// counts a solved one in the intermediate level's own format, and congratulates when
// nothing is left, disabling Next and Reset. End then saves both questions as solved.
TEST_F(PlayChallenge, nextBooksQuestionsUntilTheLevelIsComplete) {
    std::array<QString, 3> texts = fullTexts();
    texts[1] = progressWithUnsolved(1, {10, 20});
    seedStore(0, 1, texts);
    openWindow();
    start();
    const ChallengeState& s = game.state;
    const std::string first = bankLists()[1][10];
    const std::string second = bankLists()[1][20];
    ASSERT_EQ(s.questionText, first);
    EXPECT_EQ(window->controlText(control::kProgressPercent), QStringLiteral("阶段进度：99.58 %"));

    click(control::kNext);  // left unanswered
    EXPECT_EQ(s.questionText, second);
    EXPECT_EQ(s.skippedList[1], QuestionList{first});
    EXPECT_EQ(window->controlText(control::kSolvedNow), QStringLiteral("本次完成：0 "));
    EXPECT_EQ(window->controlText(control::kProgressPercent), QStringLiteral("阶段进度：99.58 %"));

    ASSERT_NO_FATAL_FAILURE(solve());
    click(control::kNext);
    EXPECT_EQ(window->controlText(control::kSolvedNow), QStringLiteral("本次完成： 1 "));
    EXPECT_EQ(window->controlText(control::kProgressPercent), QStringLiteral("阶段进度：99.79 %"));
    EXPECT_EQ(s.questionText, first);
    EXPECT_TRUE(s.skippedList[1].empty());
    // The new question as dealt: drawn cards, captions, cleared rows, neutral picture.
    for (std::size_t k = 0; k < 4; ++k) {
        const int id = control::kCard1 + static_cast<int>(k);
        EXPECT_EQ(window->pictureControl(id)->drawing(),
                  resourcePicture(picture::digitCard(s.card[k])));
        EXPECT_EQ(window->controlText(id + 4), QString::number(s.card[k]));
        EXPECT_TRUE(enabled(id + 4));
    }
    for (const int id : {control::kStepText1, control::kStepText2, control::kStepText3,
                         control::kStepResult1, control::kStepResult2, control::kStepResult3})
        EXPECT_EQ(window->controlText(id), QString()) << id;
    EXPECT_EQ(window->controlText(control::kFormula), QStringLiteral(" "));
    for (const int id : {control::kPlus, control::kStepResult1, control::kStepResult2,
                         control::kStepResult3, control::kReset})
        EXPECT_FALSE(enabled(id)) << id;
    EXPECT_EQ(window->pictureControl(control::kResultPicture)->picture(),
              resourcePicture(picture::kNeutral));
    EXPECT_EQ(s.answerState, -1);

    // The only question left, set aside halfway, comes straight back without its frame.
    click(control::kNumber1);
    click(control::kNext);
    EXPECT_EQ(s.questionText, first);
    EXPECT_TRUE(s.highlightRect.isEmpty());
    EXPECT_FALSE(enabled(control::kReset));

    ASSERT_NO_FATAL_FAILURE(solve());
    click(control::kNext);
    EXPECT_EQ(messages.texts, QStringList{kLevelComplete});
    EXPECT_EQ(window->controlText(control::kSolvedNow), QStringLiteral("本次完成： 2 "));
    EXPECT_EQ(window->controlText(control::kProgressPercent), QStringLiteral("阶段进度：100.00 %"));
    EXPECT_FALSE(enabled(control::kNext));
    EXPECT_FALSE(enabled(control::kReset));
    EXPECT_TRUE(enabled(control::kEnd));

    click(control::kEnd);
    expectIdle();
    EXPECT_EQ(messages.texts, QStringList{kLevelComplete});
    EXPECT_EQ(storedValue(profileKeyPath(0), "FlagMid"), solvedText(1));
    EXPECT_EQ(storedValue(statusKeyPath(), "FlagStatus"), QStringLiteral("01"));
    expectStoredLengths(0);
    EXPECT_EQ(s.shownLevel, 1);
}
