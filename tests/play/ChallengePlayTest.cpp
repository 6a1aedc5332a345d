// A whole challenge on the table over a real store: the start, the next question's booking,
// the congratulations, the end with what it saves, and a practice round.
#include "core/bank/QuestionValues.h"
#include "core/game/QuestionDraw.h"
#include "core/history/HistoryRecord.h"
#include "core/profiles/ProfileTable.h"
#include "core/state/ChallengeState.h"
#include "core/store/ProgressStore.h"
#include "support/PlayedTable.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

using namespace play;

namespace {

const QString kRegistryError = QStringLiteral("读写注册表错误! ");
const QString kLevelComplete = QStringLiteral("恭喜您，本阶段已经全部完成！");
const QString kAllComplete = QStringLiteral(
    "    您已经成功到达了终点！\n并拥有了坚持不懈，勇于探索的宝贵品质！\n为您点赞！！！");
const QString kWelcome = QStringLiteral("                          欢 迎 来 到 Zorbanix ！");

std::array<QString, 3> fullTexts() {
    return {defaultFlagText(0), defaultFlagText(1), defaultFlagText(2)};
}

QString solvedText(int level) {
    return QString(levelSize(level), QLatin1Char('0'));
}

class ChallengePlay : public PlayedTable {
protected:
    void start() { table->startChallenge(); }

    // No round: the table put away, the picture still, the menu open and the welcome in the
    // status bar.
    void expectIdle(TableTexts texts = TableTexts::Keep) {
        expectTableState(TableState::Idle, texts);
        EXPECT_FALSE(state.challengeRunning);
        expectMenuLocked(false);
        EXPECT_EQ(levelPane(), kWelcome);
    }

    // Bank questions of the level that the profile left with 下一题: questions to practise.
    void recordSkipped(int profile, int level, std::initializer_list<std::size_t> questions) {
        for (const std::size_t i : questions)
            ASSERT_TRUE(history.record(skippedBankQuestion(profile, level, i)));
    }
};

}  // namespace

// The start puts out the whole table, offers only the cards, puts the level, the percentages,
// the first question in the chosen card faces and the profile on it, locks the menu and
// starts the turning picture. Profile 3's beginner text
// has questions 0 and 5 solved.
TEST_F(ChallengePlay, startShowsTheFirstQuestionAndLocksTheMenu) {
    std::array<QString, 3> texts = fullTexts();
    texts[0][0] = u'0';
    texts[0][5] = u'0';
    seedStore(3, 0, texts);
    openGame();
    state.cardFace = 0;
    expectMenuLocked(false);
    start();

    const ChallengeState& s = state;
    const TableValue& t = shown();
    EXPECT_TRUE(view.messages.isEmpty());
    EXPECT_TRUE(s.challengeRunning);
    EXPECT_TRUE(t.running);
    EXPECT_TRUE(t.shown);
    EXPECT_FALSE(t.covered);
    EXPECT_EQ(t.levelLabel, QStringLiteral("难度：初 级"));
    EXPECT_EQ(levelPane(),
              QStringLiteral("  初 级 共 598 题                 三 个 阶 段 共 1362 题"));
    EXPECT_EQ(t.solvedNow, QStringLiteral("本次完成：0 "));
    EXPECT_EQ(t.progressPercent, QStringLiteral("阶段进度：0.33 %"));
    EXPECT_EQ(s.poolList[0].size(), 596u);
    EXPECT_EQ(s.card, readQuestionValues(s.questionText, 0));
    EXPECT_EQ(s.questionLabel, questionLabelFor(s.card));
    EXPECT_EQ(t.cards, s.card);
    EXPECT_EQ(t.cardFace, 0);
    for (std::size_t k = 0; k < 4; ++k) EXPECT_EQ(t.numbers[k], QString::number(s.card[k])) << k;
    EXPECT_EQ(t.profile, 3);

    expectTableState(TableState::Dealt, TableTexts::Keep);
    EXPECT_TRUE(t.endOffered);
    // Start, profile selection, settings and restore locked, the summary open.
    expectMenuLocked(true);
    EXPECT_FALSE(t.commands.practice);
    EXPECT_FALSE(t.commands.undo);
    EXPECT_TRUE(t.commands.hint);
    EXPECT_TRUE(t.rotating);
}

// A complete current level asks to restart it, with the level's own question mark: Yes
// writes the fresh text, deals, and shows the profile's own format of the fixed 0.00
// percentage; No leaves the table idle with the logo in its middle and the store untouched.
// A complete level that is not the current one asks nothing.
TEST_F(ChallengePlay, restartQuestionForACompleteLevel) {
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
        newRun();
        view.answers = {c.answer};
        std::array<QString, 3> texts = fullTexts();
        texts[static_cast<std::size_t>(c.completeLevel)] = solvedText(c.completeLevel);
        seedStore(c.profile, c.level, texts);
        openGame();
        start();

        EXPECT_EQ(view.messages,
                  c.question ? QStringList{QString::fromUtf8(c.question)} : QStringList{});
        EXPECT_EQ(view.messageKinds, c.question ? std::vector<MessageKind>{MessageKind::Question}
                                                : std::vector<MessageKind>{});
        if (c.answer == MessageAnswer::Yes) {
            EXPECT_TRUE(state.challengeRunning);
            EXPECT_FALSE(view.calls.contains(QStringLiteral("logo")));
            EXPECT_TRUE(shown().shown);
            EXPECT_NE(state.card[0], 0);
            EXPECT_EQ(shown().progressPercent, QString::fromUtf8(c.percent));
            EXPECT_EQ(storedProgress(c.profile, c.level), defaultFlagText(c.level));
        } else {
            expectIdle();
            EXPECT_TRUE(view.calls.contains(QStringLiteral("logo")));
            EXPECT_EQ(storedProgress(c.profile, c.level), solvedText(c.level));
        }
    }
}

// The cards are cleared from the table, which stays out, before the congratulation shows (the
// window keeps showing them at their size), also when the level's last question was the first
// one dealt.
TEST_F(ChallengePlay, cardsAreClearedOnTheTableBeforeTheCongratulationShows) {
    for (const bool firstQuestion : {true, false}) {
        SCOPED_TRACE(firstQuestion ? "first question" : "later question");
        newRun();
        std::array<QString, 3> texts = fullTexts();
        texts[0] = firstQuestion ? progressWithUnsolved(0, {3}) : progressWithUnsolved(0, {3, 4});
        seedStore(0, 0, texts);
        openGame();
        start();
        if (!firstQuestion) {
            clickNext();  // set aside; dealt again last
            ASSERT_NO_FATAL_FAILURE(solve());
            clickNext();
        }
        ASSERT_NO_FATAL_FAILURE(solve());
        bool clearedAtMessage = false;
        view.onMessage = [&](const QString&) {
            clearedAtMessage = shown().shown && shown().cards == std::array<int, 4>{};
        };
        clickNext();
        EXPECT_EQ(view.messages, QStringList{kLevelComplete});
        EXPECT_EQ(view.announcements.last(), kLevelComplete);
        EXPECT_TRUE(clearedAtMessage);
        expectTableState(TableState::Congratulated);
    }
}

// A profile key that cannot be opened stops the start after its message: nothing shows and
// the menu stays as it was.
TEST_F(ChallengePlay, startStopsWhenTheProfileCannotBeLoaded) {
    openGame();
    const auto failing = store.failKeys({profileKeyPath(0)});
    start();
    EXPECT_EQ(view.messages, QStringList{kRegistryError});
    EXPECT_FALSE(state.challengeRunning);
    EXPECT_FALSE(shown().shown);
    expectMenuLocked(false);
    EXPECT_FALSE(shown().rotating);
}

// A level finished by a question that was solved and then replayed from its deal, untouched
// or part played (a step on a result button, or one card chosen with the operators on
// offer), leaves nothing to play after the congratulation: the cards are cleared, and no
// number, operator, result button, 下一题 or 重置 is usable; only 结束 is.
TEST_F(ChallengePlay, aReplayedQuestionOffersNothingAfterTheCongratulation) {
    const struct {
        const char* name;
        int choicesBeforeNext;  // of the question's first step: card, operator, card
    } cases[] = {{"nothing played", 0}, {"one step", 3}, {"one card", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        newRun();
        std::array<QString, 3> texts = fullTexts();
        texts[0] = progressWithUnsolved(0, {3});
        seedStore(0, 0, texts);
        openGame();
        start();
        ASSERT_NO_FATAL_FAILURE(solve());
        clickReset();
        const auto choices = findChoices(state.card, isTwentyFour);
        ASSERT_TRUE(choices.has_value());
        ASSERT_NO_FATAL_FAILURE(chooseAll(
            std::vector<Choice>(choices->begin(), choices->begin() + c.choicesBeforeNext)));
        clickNext();
        EXPECT_EQ(view.messages, QStringList{kLevelComplete});
        expectTableState(TableState::Congratulated);
        EXPECT_EQ(shown().cards, (std::array<int, 4>{}));
        EXPECT_EQ(state.progress[0].solvedNowEasy, 1);
    }
}

// End right after a right answer counts it once and saves it; the window goes back to its
// idle look with the menu open, and a second start deals from a fresh pool.
TEST_F(ChallengePlay, endRightAfterARightAnswerCountsItOnce) {
    std::array<QString, 3> texts = fullTexts();
    texts[0] = progressWithUnsolved(0, {7, 9});
    seedStore(3, 0, texts);
    openGame();
    start();
    ChallengeState& s = state;
    ASSERT_EQ(s.questionText, bankLists()[0][7]);
    ASSERT_NO_FATAL_FAILURE(solve());
    clickEnd();

    EXPECT_TRUE(view.messages.isEmpty());
    expectIdle(TableTexts::Set);
    EXPECT_EQ(s.progress[3].solvedNowEasy, 1);
    EXPECT_EQ(s.progress[3].leftEasy, 1);
    EXPECT_FALSE(s.questionSolved);
    EXPECT_TRUE(s.progressSaved);
    EXPECT_EQ(s.levelList, s.levelMaster);
    EXPECT_EQ(s.card, (std::array<int, 4>{}));
    EXPECT_EQ(s.drawOffset, 100);
    EXPECT_EQ(s.shownCardFace, 1);
    EXPECT_EQ(s.shownDivisionSign, 1);

    const QString key = QStringLiteral("Software\\Zorbanix\\DNM");
    EXPECT_EQ(storedValue(key, "FlagEasy"), progressWithUnsolved(0, {9}));
    EXPECT_EQ(storedValue(key, "FlagMid"), defaultFlagText(1));
    EXPECT_EQ(storedValue(statusKeyPath(), "FlagStatus"), QStringLiteral("30"));
    expectStoredLengths(3);

    start();
    EXPECT_TRUE(s.challengeRunning);
    EXPECT_EQ(s.poolList[0], QuestionList{bankLists()[0][9]});
    EXPECT_EQ(s.questionText, bankLists()[0][9]);
    EXPECT_EQ(s.solvedLog, summaryHeader(3));
    EXPECT_EQ(shown().solvedNow, QStringLiteral("本次完成：0 "));
}

// Solving the profile's last question of all three levels ends in the final message, shown
// once, after the window is idle again: with or without Next's congratulation first.
TEST_F(ChallengePlay, finalMessageAfterTheLastQuestionOfAllLevels) {
    struct Case {
        const char* name;
        bool nextFirst;
        QStringList messages;
    };
    const std::vector<Case> cases = {
        {"end right after the answer", false, {kAllComplete}},
        {"end after the congratulation", true, {kLevelComplete, kAllComplete}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        newRun();
        seedStore(0, 0, {progressWithUnsolved(0, {3}), solvedText(1), solvedText(2)});
        openGame();
        bool idleAtFinalMessage = false;
        view.onMessage = [&](const QString& text) {
            if (text == kAllComplete)
                idleAtFinalMessage =
                    !state.challengeRunning && !shown().shown && levelPane() == kWelcome;
        };
        start();
        ASSERT_NO_FATAL_FAILURE(solve());
        if (c.nextFirst) clickNext();
        clickEnd();
        view.onMessage = nullptr;

        EXPECT_EQ(view.messages, c.messages);
        // Told to assistive technology too, the end before the final message.
        EXPECT_EQ(view.announcements.mid(view.announcements.size() - 2),
                  (QStringList{QStringLiteral("挑战结束"), kAllComplete}));
        // Both are good news, not failures.
        EXPECT_EQ(view.messageKinds,
                  std::vector<MessageKind>(c.messages.size(), MessageKind::Information));
        EXPECT_TRUE(idleAtFinalMessage);
        EXPECT_FALSE(state.allLevelsDone);
        EXPECT_EQ(state.progress[0].solvedNowEasy, 1);
        EXPECT_EQ(storedValue(profileKeyPath(0), "FlagEasy"), solvedText(0));
    }
}

// A store that cannot be written stops the end at its message: the table is put away, but
// the challenge runs on with the menu locked and the progress unsaved, so closing the game
// saves again. The profile's key fails after the solved question was counted.
TEST_F(ChallengePlay, endStopsWhereTheStoreFails) {
    struct Case {
        const char* name;
        QString failingKey;
        int counted;
    };
    const std::vector<Case> cases = {
        {"status key", statusKeyPath(), 0},
        {"profile key", profileKeyPath(0), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        newRun();
        seedStore(0, 0, {progressWithUnsolved(0, {3, 4}), defaultFlagText(1), defaultFlagText(2)});
        openGame();
        start();
        ASSERT_NO_FATAL_FAILURE(solve());
        {
            const auto failing = store.failKeys({c.failingKey});
            clickEnd();
        }
        const ChallengeState& s = state;
        EXPECT_EQ(view.messages, QStringList{kRegistryError});
        EXPECT_FALSE(shown().shown);
        EXPECT_TRUE(s.challengeRunning);
        EXPECT_FALSE(s.progressSaved);
        expectMenuLocked(true);
        EXPECT_NE(s.levelList[0], s.levelMaster[0]);
        EXPECT_EQ(s.progress[0].solvedNowEasy, c.counted);
        EXPECT_EQ(storedValue(profileKeyPath(0), "FlagEasy"), progressWithUnsolved(0, {3, 4}));
    }
}

// A player's first start deals digit cards and writes a division with ÷, before the settings
// dialog was ever opened.
TEST_F(ChallengePlay, firstStartPlaysWithDigitCardsAndTheDivisionSign) {
    openGame();
    start();
    const ChallengeState& s = state;
    ASSERT_TRUE(s.challengeRunning);
    EXPECT_EQ(shown().cards, s.card);
    EXPECT_EQ(shown().cardFace, 1);
    chooseAll({cardAt(1), sign('/'), cardAt(2)});
    EXPECT_EQ(shown().steps[0].line, QStringLiteral("%1  ÷  %2").arg(s.card[0]).arg(s.card[1]));
}

// A practice round deals only the profile's hardest questions of the level from its history
// and writes nothing to the store. While it runs, the record holds the profile's saved counts
// of unsolved questions, which the leaderboard shows, not those of an empty challenge.
TEST_F(ChallengePlay, practiceRoundKeepsTheSavedProgressInView) {
    const int level = 0;
    ASSERT_NO_FATAL_FAILURE(recordSkipped(0, level, {0, 7}));
    const std::array<QString, 3> texts = {progressWithUnsolved(0, {0, 7, 9}), solvedText(1),
                                          defaultFlagText(2)};
    seedStore(0, level, texts);
    openGame();
    table->startPractice();
    ASSERT_TRUE(state.practiceRound);
    const std::array<int, 3> saved = {3, 0, levelSize(2)};
    for (int l = 0; l < 3; ++l) EXPECT_EQ(state.currentLeft(l), saved[l]) << l;
    EXPECT_EQ(levelPane(), QStringLiteral("  练 习 ：本轮共 2 题"));
    EXPECT_EQ(shown().progressPercent, QStringLiteral("练习：共 2 题"));
    EXPECT_FALSE(shown().commands.practice);

    for (int round = 0; round < 2; ++round) {
        ASSERT_NO_FATAL_FAILURE(solve());
        clickNext();
    }
    EXPECT_EQ(view.messages, QStringList{QStringLiteral("本轮练习已经全部完成！")});
    for (int l = 0; l < 3; ++l) EXPECT_EQ(state.currentLeft(l), saved[l]) << l;
    clickEnd();
    EXPECT_FALSE(state.practiceRound);
    EXPECT_TRUE(shown().commands.practice);
    EXPECT_EQ(storedProgress(0, 0), texts[0]);
    // Both questions left the table as history rows of their own.
    EXPECT_EQ(history.rowsFor(0).value_or(std::vector<HistoryRecord>{}).size(), 4u);
}

// The practice round starts when the history has been read. A read that comes back after the
// player went on (another request, a challenge, another profile or level) is dropped, so
// that the round never starts over what the player did meanwhile.
TEST_F(ChallengePlay, aLatePracticeReadIsDroppedWhenThePlayerWentOn) {
    seedStore(0, 0, fullTexts());
    ASSERT_NO_FATAL_FAILURE(recordSkipped(0, 0, {3}));
    ASSERT_NO_FATAL_FAILURE(recordSkipped(0, 1, {5}));
    openGame();
    view.holdReads = true;

    table->startPractice();
    EXPECT_FALSE(state.practiceRound) << "before the read";
    table->startPractice();
    view.finishHeldReads();
    EXPECT_TRUE(state.practiceRound);
    EXPECT_EQ(levelPane(), QStringLiteral("  练 习 ：本轮共 1 题"));
    EXPECT_TRUE(view.messages.isEmpty()) << "one round, of the later request";
    clickEnd();

    struct Case {
        const char* wentOn;
        std::function<void()> meanwhile;
    };
    const std::vector<Case> cases = {
        {"a challenge", [this] { start(); }},
        {"another profile", [this] { state.currentProfile = 1; }},
        {"another level", [this] { state.currentLevel = 1; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wentOn);
        state.currentProfile = 0;
        state.currentLevel = 0;
        view.messages.clear();
        table->startPractice();
        c.meanwhile();
        const bool challenge = state.challengeRunning;
        view.finishHeldReads();
        EXPECT_FALSE(state.practiceRound);
        EXPECT_EQ(state.challengeRunning, challenge);
        EXPECT_TRUE(view.messages.isEmpty());
        if (challenge) clickEnd();
    }
}

// Closing saves the profile and level first and keeps the game open when that fails; then the
// question on the table goes into the history once and the challenge's progress is saved.
TEST_F(ChallengePlay, closingSavesWhatItMustFirst) {
    seedStore(0, 0, {progressWithUnsolved(0, {3, 4}), defaultFlagText(1), defaultFlagText(2)});
    openGame();
    start();
    ASSERT_NO_FATAL_FAILURE(solve());
    {
        const auto failing = store.failKeys({statusKeyPath()});
        EXPECT_EQ(table->closeGame(), TablePlay::Closing::StayOpen);
    }
    EXPECT_EQ(view.messages, QStringList{kRegistryError});
    EXPECT_FALSE(state.progressSaved);
    EXPECT_TRUE(history.rowsFor(0).value_or(std::vector<HistoryRecord>{}).empty());

    EXPECT_EQ(table->closeGame(), TablePlay::Closing::Close);
    EXPECT_TRUE(state.progressSaved);
    EXPECT_EQ(CountOnes(storedValue(profileKeyPath(0), "FlagEasy")), 1);
    EXPECT_EQ(history.rowsFor(0).value_or(std::vector<HistoryRecord>{}).size(), 1u);
    EXPECT_EQ(view.messages, QStringList{kRegistryError});
}
