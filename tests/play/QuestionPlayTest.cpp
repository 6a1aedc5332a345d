// Playing one question on the table: the choices on offer, the selection frame, the step
// rows, the answer's picture, sound and formula, and the reset.
#include "core/history/QuestionOutcome.h"
#include "core/history/ThinkingTimeText.h"
#include "core/state/ChallengeState.h"
#include "core/store/ProgressStore.h"
#include "support/PlayedTable.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstddef>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

using namespace play;
using namespace std::chrono_literals;

namespace {

const QString kDivisionByZero = QStringLiteral("除数不能为 0 ，数据将被重置!");
const QStringList kGoodSound = {"sound right"};

class PlayQuestion : public PlayedTable {
protected:
    // The sounds and the answer's faces shown, in the order they came.
    QStringList soundsAndFaces() {
        QStringList seen;
        for (const QString& call : view.takeCalls())
            if (call.startsWith(QStringLiteral("sound ")) ||
                (call.startsWith(QStringLiteral("face ")) &&
                 call != QStringLiteral("face neutral")))
                seen << call;
        return seen;
    }
    QStringList sounds() { return soundsAndFaces().filter(QStringLiteral("sound ")); }

    // The table of a question as dealt: every card on offer, nothing else to choose in it, no
    // choice framed, the neutral face. The first question of the run keeps the formula the
    // table had (none).
    void expectBoardAsDealt(const QString& formula = QStringLiteral(" ")) {
        const ChallengeState& s = state;
        expectTableState(TableState::Dealt, formula.isEmpty() ? TableTexts::Keep : TableTexts::Set);
        for (const TableValue::StepRow& row : shown().steps) {
            EXPECT_EQ(row.line, QString());
            EXPECT_EQ(row.result, QString());
        }
        EXPECT_EQ(shown().formula, formula);
        EXPECT_EQ(shown().face, TableValue::Face::Neutral);
        EXPECT_TRUE(shown().endOffered);
        EXPECT_EQ(shown().chosen, std::nullopt);
        EXPECT_EQ(s.answerState, -1);
        EXPECT_EQ(s.operandCount, 0);
        EXPECT_EQ(s.operandAvailable, (std::array<int, 6>{1, 1, 1, 1, 0, 0}));
    }
};

struct ChoiceStep {
    Choice choice;
    const char* offeredAfter;  // kAllChoices, 1 offered
};

struct ChoiceCase {
    const char* name;
    std::vector<ChoiceStep> choices;
};

}  // namespace

// Only a valid next choice is offered: an operator after a first operand, a free operand
// after an operator, nothing once the third step is done; the frame marks the last choice and
// the reset is offered from the first card on.
TEST_F(PlayQuestion, onlyValidChoicesAreOfferedAndTheFrameFollowsEveryChoice) {
    const std::vector<ChoiceCase> cases = {
        {"step-1 result first in step 2",
         {{cardAt(2), "0000001111"},
          {sign('+'), "1011000000"},
          {cardAt(3), "1001100000"},
          {stepResult(1), "0000001111"},
          {sign('+'), "1001000000"},
          {cardAt(1), "0001010000"},
          {stepResult(2), "0000001111"},
          {sign('+'), "0001000000"},
          {cardAt(4), "0000000000"}}},
        {"two cards in step 2, both results in step 3",
         {{cardAt(1), "0000001111"},
          {sign('+'), "0111000000"},
          {cardAt(2), "0011100000"},
          {cardAt(3), "0000001111"},
          {sign('+'), "0001100000"},
          {cardAt(4), "0000110000"},
          {stepResult(1), "0000001111"},
          {sign('+'), "0000010000"},
          {stepResult(2), "0000000000"}}},
    };
    for (const ChoiceCase& c : cases) {
        SCOPED_TRACE(c.name);
        newRun();
        dealOnly({1, 3, 4, 6});
        ASSERT_FALSE(HasFatalFailure());
        expectBoardAsDealt(QString());
        for (const ChoiceStep& step : c.choices) {
            SCOPED_TRACE(::testing::PrintToString(step.choice));
            choose(step.choice);
            ASSERT_FALSE(HasFatalFailure());
            EXPECT_EQ(offeredChoices(), QString::fromLatin1(step.offeredAfter));
            EXPECT_EQ(shown().chosen, step.choice);
            EXPECT_TRUE(shown().resetOffered);
        }
        EXPECT_TRUE(shown().steps[2].resultEnabled);
        EXPECT_TRUE(shown().nextOffered);
        EXPECT_TRUE(shown().endOffered);
    }
}

// The first step of the rules' example: card 2, "＋", card 3 shows the step in row 1 with its
// result.
TEST_F(PlayQuestion, aCompletedStepShowsItsTextAndResult) {
    dealOnly({1, 3, 4, 6});
    ASSERT_FALSE(HasFatalFailure());
    const std::array<int, 4> card = state.card;
    chooseAll({cardAt(2), sign('+'), cardAt(3)});
    EXPECT_EQ(shown().steps[0],
              (TableValue::StepRow{QStringLiteral("%1  +  %2").arg(card[1]).arg(card[2]),
                                   QString::number(card[1] + card[2]), true}));
    EXPECT_EQ(shown().steps[1], TableValue::StepRow{});
}

// 24 by way of fractions is right: 3 ÷ 4, 1 - 3/4, 6 ÷ 1/4. The success sound starts before
// the happy face shows, the question is marked solved in memory (the store waits for the
// end) and its line joins the log.
TEST_F(PlayQuestion, rightAnswerThroughFractions) {
    dealOnly({1, 3, 4, 6});
    ASSERT_FALSE(HasFatalFailure());
    const std::array<int, 4> card = state.card;
    const auto c = [&card](int value) { return cardShowing(card, value); };
    const QString logBefore = state.solvedLog;
    chooseAll(
        {c(3), sign('/'), c(4), c(1), sign('-'), stepResult(1), c(6), sign('/'), stepResult(2)});
    ASSERT_FALSE(HasFatalFailure());

    const ChallengeState& s = state;
    EXPECT_EQ(shown().steps[0].line, QStringLiteral("3  ÷  4"));
    EXPECT_EQ(shown().steps[0].result, QStringLiteral("3/4"));
    EXPECT_EQ(shown().steps[1].line, QStringLiteral("1  -  3/4"));
    EXPECT_EQ(shown().steps[1].result, QStringLiteral("1/4"));
    EXPECT_EQ(shown().steps[2].line, QStringLiteral("6  ÷  1/4"));
    EXPECT_EQ(shown().steps[2].result, QStringLiteral("24"));
    const QString formula = QStringLiteral("6 ÷ (1 - (3  ÷  4)) = 24");
    EXPECT_EQ(shown().formula, formula);
    EXPECT_EQ(shown().face, TableValue::Face::Right);
    EXPECT_EQ(soundsAndFaces(), (QStringList{"sound right", "face right"}));
    // Told after the deal: each step with its result, the last with the answer and its note.
    ASSERT_EQ(view.announcements.size(), 4);
    EXPECT_TRUE(view.announcements[0].startsWith(QStringLiteral("挑战开始：Orlantis，难度：")))
        << view.announcements[0].toStdString();
    EXPECT_TRUE(view.announcements[0].endsWith(QStringLiteral("。新题：%1，%2，%3，%4")
                                                   .arg(card[0])
                                                   .arg(card[1])
                                                   .arg(card[2])
                                                   .arg(card[3])));
    EXPECT_EQ(
        view.announcements.mid(1),
        (QStringList{QStringLiteral("步骤一：3 ÷ 4 = 3/4"), QStringLiteral("步骤二：1 - 3/4 = 1/4"),
                     QStringLiteral("步骤三：6 ÷ 1/4 = 24。答对了：6 ÷ (1 - (3 ÷ 4)) = 24。") +
                         levelPane()}));
    EXPECT_EQ(s.answerState, 1);
    EXPECT_TRUE(s.questionSolved);
    EXPECT_EQ(progressMark(), u'0');
    EXPECT_EQ(state.currentLeft(dealtLevel), 0);
    EXPECT_EQ(storedProgress(0, dealtLevel)[dealtPosition], u'1');
    EXPECT_EQ(s.solvedLog, logBefore + s.questionLabel + formula + QStringLiteral("\r\n"));
    expectTableState(TableState::Finished);
    EXPECT_TRUE(shown().resetOffered);
    EXPECT_EQ(shown().chosen, stepResult(2));
}

// A wrong answer shows the sad face before its sound, still shows its formula and changes
// no progress and no log.
TEST_F(PlayQuestion, wrongAnswerShowsItsFormulaAndSadFace) {
    dealOnly({1, 3, 4, 6});
    ASSERT_FALSE(HasFatalFailure());
    const std::array<int, 4> c = state.card;
    const QString logBefore = state.solvedLog;
    chooseAll({cardAt(1), sign('+'), cardAt(2), stepResult(1), sign('+'), cardAt(3), stepResult(2),
               sign('+'), cardAt(4)});
    ASSERT_FALSE(HasFatalFailure());

    const ChallengeState& s = state;
    EXPECT_EQ(shown().steps[2].result, QStringLiteral("14"));
    EXPECT_EQ(
        shown().formula,
        QStringLiteral("((%1  +  %2) + %3) + %4 = 14").arg(c[0]).arg(c[1]).arg(c[2]).arg(c[3]));
    EXPECT_EQ(shown().face, TableValue::Face::Wrong);
    EXPECT_EQ(soundsAndFaces(), (QStringList{"face wrong", "sound wrong"}));
    // Urgent, with the formula; no note follows a wrong answer.
    EXPECT_EQ(
        view.announcements.last(),
        QStringLiteral("alert 步骤三：%1 + %2 = 14。答错了：").arg(c[0] + c[1] + c[2]).arg(c[3]) +
            shown().formula.simplified());
    EXPECT_EQ(s.answerState, 0);
    EXPECT_FALSE(s.questionSolved);
    EXPECT_EQ(progressMark(), u'1');
    EXPECT_EQ(s.solvedLog, logBefore);
}

// A division by zero in step 2 or 3 shows its message and leaves the question exactly as
// dealt, without a sound; the question can then be solved from its first step.
TEST_F(PlayQuestion, divisionByZeroResetsTheQuestion) {
    struct Case {
        const char* name;
        std::function<std::vector<Choice>(const std::array<int, 4>&)> choices;
    };
    const std::vector<Case> cases = {
        {"step 2: 8 ÷ (3 - 3)",
         [](const std::array<int, 4>& c) {
             return std::vector<Choice>{cardShowing(c, 3), sign('-'), cardShowing(c, 3, 1),
                                        cardShowing(c, 8), sign('/'), stepResult(1)};
         }},
        {"step 3: (8 + 8) ÷ (3 - 3)",
         [](const std::array<int, 4>& c) {
             return std::vector<Choice>{cardShowing(c, 8), sign('+'), cardShowing(c, 8, 1),
                                        cardShowing(c, 3), sign('-'), cardShowing(c, 3, 1),
                                        stepResult(1),     sign('/'), stepResult(2)};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        newRun();
        dealOnly({3, 3, 8, 8});
        ASSERT_FALSE(HasFatalFailure());
        chooseAll(c.choices(state.card));
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_EQ(view.messages, QStringList{kDivisionByZero});
        EXPECT_EQ(view.messageKinds, std::vector<MessageKind>{MessageKind::Warning});
        EXPECT_EQ(view.announcements.last(), QStringLiteral("alert ") + kDivisionByZero);
        expectBoardAsDealt();
        EXPECT_TRUE(sounds().isEmpty());
        ASSERT_NO_FATAL_FAILURE(solve());
        EXPECT_EQ(state.answerState, 1);
        EXPECT_EQ(sounds(), kGoodSound);
    }
}

// The reset, in the middle of step 2 or after a wrong answer, gives the question back as
// dealt, with no choice framed; it can then be solved.
TEST_F(PlayQuestion, resetGivesTheDealtQuestionBack) {
    struct Case {
        const char* name;
        std::function<void(PlayQuestion&)> before;
    };
    const std::vector<Case> cases = {
        {"middle of step 2",
         [](PlayQuestion& t) {
             t.chooseAll({cardAt(1), sign('+'), cardAt(2), stepResult(1)});
         }},
        {"after a wrong answer", [](PlayQuestion& t) { t.answerWrong(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        newRun();
        dealOnly({1, 3, 4, 6});
        ASSERT_FALSE(HasFatalFailure());
        c.before(*this);
        ASSERT_FALSE(HasFatalFailure());
        clickReset();
        expectBoardAsDealt();
        ASSERT_NO_FATAL_FAILURE(solve());
        EXPECT_EQ(state.answerState, 1);
    }
}

// A reset after a right answer keeps the success: solving again plays the sound again and
// logs a second, identical line. Each solve's note tells the time of that solve, counted from
// the reset before it, while the history keeps one row for the question with the first
// solve's time.
TEST_F(PlayQuestion, resetAfterARightAnswerKeepsTheSuccess) {
    dealOnly({1, 3, 4, 6});
    ASSERT_FALSE(HasFatalFailure());
    const QString logBefore = state.solvedLog;
    const std::chrono::milliseconds solveTimes[] = {11'800ms, 9'600ms, 3'200ms};
    for (std::size_t k = 0; k < std::size(solveTimes); ++k) {
        SCOPED_TRACE(k);
        if (k > 0) {
            // Time on the finished table is nobody's thinking time.
            thinkingClock.advance(5s);
            clickReset();
            expectBoardAsDealt();
            EXPECT_TRUE(state.questionSolved);
            EXPECT_EQ(progressMark(), u'0');
        }
        thinkingClock.advance(solveTimes[k]);
        ASSERT_NO_FATAL_FAILURE(solve());
        EXPECT_TRUE(levelPane().startsWith(thinkingTimeText(solveTimes[k], state.card)))
            << levelPane().toStdString();
    }
    EXPECT_EQ(sounds(), kGoodSound + kGoodSound + kGoodSound);
    const QString line = state.questionLabel + shown().formula + "\r\n";
    EXPECT_EQ(state.solvedLog, logBefore + line + line + line);

    clickNext();
    const auto rows = history.rowsFor(0);
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 1u);
    EXPECT_EQ(rows->front().outcome, QuestionOutcome::Right);
    EXPECT_EQ(rows->front().thinkingMs, 11'800);
}
