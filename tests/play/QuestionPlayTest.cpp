// Playing one question on the table: the choices on offer, the selection frame, the step
// rows, the answer's picture, sound and formula, and the reset.
#include "core/history/QuestionOutcome.h"
#include "core/history/ThinkingTimeText.h"
#include "core/state/ChallengeState.h"
#include "core/store/ProgressStore.h"
#include "resources/ResourceIds.h"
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
    // The sounds and the result pictures drawn, in the order they came.
    QStringList soundsAndFaces() {
        QStringList seen;
        for (const QString& call : view.takeCalls()) {
            if (call.startsWith(QStringLiteral("sound ")))
                seen << call;
            else if (call == QStringLiteral("draw %1 %2")
                                 .arg(control::kResultPicture)
                                 .arg(picture::kRightAnswer))
                seen << QStringLiteral("right face");
            else if (call == QStringLiteral("draw %1 %2")
                                 .arg(control::kResultPicture)
                                 .arg(picture::kWrongAnswer))
                seen << QStringLiteral("sad face");
        }
        return seen;
    }
    QStringList sounds() { return soundsAndFaces().filter(QStringLiteral("sound ")); }

    // The table of a question as dealt: every card on offer, nothing else to click in it. The
    // first question of the run shows the formula control as the template left it.
    void expectBoardAsDealt(const QString& formula = QStringLiteral(" ")) {
        const ChallengeState& s = state;
        EXPECT_EQ(enabledChoices(), QStringLiteral("1111000000"));
        EXPECT_FALSE(enabled(control::kStepResult3));
        EXPECT_FALSE(enabled(control::kReset));
        EXPECT_TRUE(enabled(control::kNext));
        EXPECT_TRUE(enabled(control::kEnd));
        expectTableState(TableState::Dealt, formula.isEmpty() ? TableTexts::Keep : TableTexts::Set);
        for (const int id : {control::kStepText1, control::kStepText2, control::kStepText3,
                             control::kStepResult1, control::kStepResult2, control::kStepResult3})
            EXPECT_EQ(controlText(id), QString()) << id;
        EXPECT_EQ(controlText(control::kFormula), formula);
        EXPECT_EQ(framed(), std::nullopt);
        EXPECT_EQ(s.answerState, -1);
        EXPECT_EQ(s.operandCount, 0);
        EXPECT_EQ(s.operandAvailable, (std::array<int, 6>{1, 1, 1, 1, 0, 0}));
        EXPECT_EQ(view.at(control::kResultPicture).picture, picture::kNeutral);
        EXPECT_EQ(view.at(control::kResultPicture).drawn, 0);
    }
};

struct ClickStep {
    int button;
    const char* enabledAfter;  // kChoiceButtons, 1 enabled
};

struct ChoiceCase {
    const char* name;
    std::vector<ClickStep> clicks;
};

}  // namespace

// Only a valid next choice can be clicked: an operator after a first operand, a free operand
// after an operator, nothing once the third step is done; the red frame sits 3 pixels
// outside the last clicked button and the reset button opens with the first card.
TEST_F(PlayQuestion, onlyValidChoicesAreOfferedAndTheFrameFollowsEveryClick) {
    const std::vector<ChoiceCase> cases = {
        {"step-1 result first in step 2",
         {{control::kNumber2, "0000001111"},
          {control::kPlus, "1011000000"},
          {control::kNumber3, "1001100000"},
          {control::kStepResult1, "0000001111"},
          {control::kPlus, "1001000000"},
          {control::kNumber1, "0001010000"},
          {control::kStepResult2, "0000001111"},
          {control::kPlus, "0001000000"},
          {control::kNumber4, "0000000000"}}},
        {"two cards in step 2, both results in step 3",
         {{control::kNumber1, "0000001111"},
          {control::kPlus, "0111000000"},
          {control::kNumber2, "0011100000"},
          {control::kNumber3, "0000001111"},
          {control::kPlus, "0001100000"},
          {control::kNumber4, "0000110000"},
          {control::kStepResult1, "0000001111"},
          {control::kPlus, "0000010000"},
          {control::kStepResult2, "0000000000"}}},
    };
    for (const ChoiceCase& c : cases) {
        SCOPED_TRACE(c.name);
        newRun();
        dealOnly({1, 3, 4, 6});
        ASSERT_FALSE(HasFatalFailure());
        expectBoardAsDealt(QString());
        for (const ClickStep& step : c.clicks) {
            click(step.button);
            ASSERT_FALSE(HasFatalFailure());
            EXPECT_EQ(enabledChoices(), QString::fromLatin1(step.enabledAfter)) << step.button;
            EXPECT_EQ(framed(), step.button);
            EXPECT_TRUE(enabled(control::kReset));
        }
        EXPECT_TRUE(enabled(control::kStepResult3));
        EXPECT_TRUE(enabled(control::kNext));
        EXPECT_TRUE(enabled(control::kEnd));
    }
}

// The first step of the rules' example: card 2, "＋", card 3 shows the step in row 1 and its
// result on control::kStepResult1.
TEST_F(PlayQuestion, aCompletedStepShowsItsTextAndResult) {
    dealOnly({1, 3, 4, 6});
    ASSERT_FALSE(HasFatalFailure());
    const std::array<int, 4> card = state.card;
    clickAll({control::kNumber2, control::kPlus, control::kNumber3});
    EXPECT_EQ(controlText(control::kStepText1),
              QStringLiteral("%1  +  %2").arg(card[1]).arg(card[2]));
    EXPECT_EQ(controlText(control::kStepResult1), QString::number(card[1] + card[2]));
    EXPECT_EQ(controlText(control::kStepText2), QString());
    EXPECT_EQ(controlText(control::kStepResult2), QString());
}

// 24 by way of fractions is right: 3 ÷ 4, 1 - 3/4, 6 ÷ 1/4. The success sound starts before
// the happy face shows, the question is marked solved in memory (the store waits for the
// end) and its line joins the log.
TEST_F(PlayQuestion, rightAnswerThroughFractions) {
    dealOnly({1, 3, 4, 6});
    ASSERT_FALSE(HasFatalFailure());
    const std::array<int, 4> card = state.card;
    const QString logBefore = state.solvedLog;
    clickAll({cardButton(card, 3), control::kDivide, cardButton(card, 4), cardButton(card, 1),
              control::kMinus, control::kStepResult1, cardButton(card, 6), control::kDivide,
              control::kStepResult2});
    ASSERT_FALSE(HasFatalFailure());

    const ChallengeState& s = state;
    EXPECT_EQ(controlText(control::kStepText1), QStringLiteral("3  ÷  4"));
    EXPECT_EQ(controlText(control::kStepResult1), QStringLiteral("3/4"));
    EXPECT_EQ(controlText(control::kStepText2), QStringLiteral("1  -  3/4"));
    EXPECT_EQ(controlText(control::kStepResult2), QStringLiteral("1/4"));
    EXPECT_EQ(controlText(control::kStepText3), QStringLiteral("6  ÷  1/4"));
    EXPECT_EQ(controlText(control::kStepResult3), QStringLiteral("24"));
    const QString formula = QStringLiteral("6 ÷ (1 - (3  ÷  4)) = 24");
    EXPECT_EQ(controlText(control::kFormula), formula);
    EXPECT_EQ(soundsAndFaces(), (QStringList{"sound right", "right face"}));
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
    EXPECT_EQ(storedValue(profileKeyPath(0), dealtLevel == 0   ? "FlagEasy"
                                             : dealtLevel == 1 ? "FlagMid"
                                                               : "FlagDif")[dealtPosition],
              u'1');
    EXPECT_EQ(s.solvedLog, logBefore + s.questionLabel + formula + QStringLiteral("\r\n"));
    EXPECT_EQ(enabledChoices(), QStringLiteral("0000000000"));
    EXPECT_TRUE(enabled(control::kStepResult3));
    EXPECT_TRUE(enabled(control::kReset));
    EXPECT_EQ(framed(), control::kStepResult2);
}

// A wrong answer shows the sad face before its sound, still shows its formula and changes
// no progress and no log.
TEST_F(PlayQuestion, wrongAnswerShowsItsFormulaAndSadFace) {
    dealOnly({1, 3, 4, 6});
    ASSERT_FALSE(HasFatalFailure());
    const std::array<int, 4> c = state.card;
    const QString logBefore = state.solvedLog;
    clickAll({control::kNumber1, control::kPlus, control::kNumber2, control::kStepResult1,
              control::kPlus, control::kNumber3, control::kStepResult2, control::kPlus,
              control::kNumber4});
    ASSERT_FALSE(HasFatalFailure());

    const ChallengeState& s = state;
    EXPECT_EQ(controlText(control::kStepResult3), QStringLiteral("14"));
    EXPECT_EQ(
        controlText(control::kFormula),
        QStringLiteral("((%1  +  %2) + %3) + %4 = 14").arg(c[0]).arg(c[1]).arg(c[2]).arg(c[3]));
    EXPECT_EQ(soundsAndFaces(), (QStringList{"sad face", "sound wrong"}));
    // Urgent, with the formula; no note follows a wrong answer.
    EXPECT_EQ(
        view.announcements.last(),
        QStringLiteral("alert 步骤三：%1 + %2 = 14。答错了：").arg(c[0] + c[1] + c[2]).arg(c[3]) +
            controlText(control::kFormula).simplified());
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
        std::function<std::vector<int>(const std::array<int, 4>&)> clicks;
    };
    const std::vector<Case> cases = {
        {"step 2: 8 ÷ (3 - 3)",
         [](const std::array<int, 4>& c) {
             return std::vector<int>{cardButton(c, 3), control::kMinus,  cardButton(c, 3, 1),
                                     cardButton(c, 8), control::kDivide, control::kStepResult1};
         }},
        {"step 3: (8 + 8) ÷ (3 - 3)",
         [](const std::array<int, 4>& c) {
             return std::vector<int>{
                 cardButton(c, 8),      control::kPlus,   cardButton(c, 8, 1),
                 cardButton(c, 3),      control::kMinus,  cardButton(c, 3, 1),
                 control::kStepResult1, control::kDivide, control::kStepResult2};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        newRun();
        dealOnly({3, 3, 8, 8});
        ASSERT_FALSE(HasFatalFailure());
        clickAll(c.clicks(state.card));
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

// The reset button, in the middle of step 2 or after a wrong answer, gives the question back
// as dealt, with no frame left; it can then be solved.
TEST_F(PlayQuestion, resetGivesTheDealtQuestionBack) {
    struct Case {
        const char* name;
        std::function<void(PlayQuestion&)> before;
    };
    const std::vector<Case> cases = {
        {"middle of step 2",
         [](PlayQuestion& t) {
             t.clickAll(
                 {control::kNumber1, control::kPlus, control::kNumber2, control::kStepResult1});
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
        click(control::kReset);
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
            click(control::kReset);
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
    const QString line = state.questionLabel + controlText(control::kFormula) + "\r\n";
    EXPECT_EQ(state.solvedLog, logBefore + line + line + line);

    click(control::kNext);
    const auto rows = history.rowsFor(0);
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 1u);
    EXPECT_EQ(rows->front().outcome, QuestionOutcome::Right);
    EXPECT_EQ(rows->front().thinkingMs, 11'800);
}
