// Undo, hints and solution classes of the play on the table, over the real bank and solver.
#include "core/game/TableHints.h"
#include "core/history/ThinkingTimeText.h"
#include "core/solver/SolutionClasses.h"
#include "core/state/ChallengeState.h"
#include "core/store/ProgressStore.h"
#include "support/PlayedTable.h"

#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

using namespace play;
using namespace std::chrono_literals;

namespace {

// What a player can see of the question on the table and what the next choices build on.
struct TableSnapshot {
    TableValue table;
    int answerState = 0;
    std::array<int, 6> operandAvailable{};
    int operandCount = 0, stepOperandCount = 0;
    Fraction firstOperand, secondOperand, stepResult, step1Result;
    QStringList bookkeeping;
    bool step1ResultFirst = false, step1ResultSecond = false, step2ResultFirst = false;

    friend bool operator==(const TableSnapshot&, const TableSnapshot&) = default;
};

void PrintTo(const TableSnapshot& s, std::ostream* out) {
    PrintTo(s.table, out);
    *out << "; answer state " << s.answerState << ", operands " << s.operandCount
         << ", bookkeeping " << s.bookkeeping.join(u'|').toStdString();
}

class UndoAndHints : public PlayedTable {
protected:
    bool undoOffered() const { return shown().commands.undo; }
    // The undo and hint commands, only while the table offers them.
    void undo() {
        if (shown().commands.undo) table->undo();
    }
    void hint() {
        if (shown().commands.hint) table->hint();
    }
    QString hintPane() const { return levelPane(); }

    TableSnapshot snapshot() const {
        const ChallengeState& s = state;
        TableSnapshot t;
        t.table = shown();
        t.answerState = s.answerState;
        t.operandAvailable = s.operandAvailable;
        t.operandCount = s.operandCount;
        t.stepOperandCount = s.stepOperandCount;
        t.firstOperand = s.firstOperand;
        t.secondOperand = s.secondOperand;
        t.stepResult = s.stepResult;
        t.step1Result = s.step1Result;
        t.bookkeeping = {s.step1Text,   s.cardAText,    s.cardBText,  s.step2OpText,
                         s.step3OpText, s.operandOrder, s.resultText, s.stepText};
        t.step1ResultFirst = s.step1ResultFirst;
        t.step1ResultSecond = s.step1ResultSecond;
        t.step2ResultFirst = s.step2ResultFirst;
        return t;
    }

    // The question from its deal with these choices played again.
    void replayFromDeal(const std::vector<Choice>& choices) {
        if (shown().resetOffered) clickReset();
        chooseAll(choices);
    }

    // Every sequence of choices and undos of up to `left` more actions from the table that
    // `played` gives: after each undo the table is the one that replaying the remaining
    // choices gives.
    void explore(const std::vector<Choice>& played, int left) {
        if (left == 0 || HasFailure()) return;
        std::vector<std::optional<Choice>> actions;  // nothing: undo
        for (const Choice& c : kAllChoices)
            if (offers(shown(), c)) actions.push_back(c);
        EXPECT_EQ(undoOffered(), !played.empty());
        if (undoOffered()) actions.push_back(std::nullopt);
        for (const std::optional<Choice>& action : actions) {
            replayFromDeal(played);
            std::vector<Choice> now = played;
            if (!action) {
                undo();
                ASSERT_FALSE(now.empty());
                now.pop_back();
                const TableSnapshot undone = snapshot();
                replayFromDeal(now);
                EXPECT_EQ(undone, snapshot()) << ::testing::PrintToString(played) << " undo";
            } else {
                const qsizetype messagesBefore = view.messages.size();
                choose(*action);
                now.push_back(*action);
                // A division by zero resets the question: nothing is left to take back.
                if (view.messages.size() != messagesBefore) now.clear();
            }
            explore(now, left - 1);
        }
    }
};

}  // namespace

// Undo and the reset never disagree: every sequence of up to six choices and undos on hands
// with fractions, equal cards and a division by zero.
TEST_F(UndoAndHints, undoLeavesTheTableThatReplayingTheOtherChoicesGives) {
    for (const std::array<int, 4> hand :
         {std::array<int, 4>{1, 3, 4, 6}, std::array<int, 4>{3, 3, 8, 8}}) {
        SCOPED_TRACE(hand[0] * 1000 + hand[1] * 100 + hand[2] * 10 + hand[3]);
        newRun();
        dealOnly(hand);
        ASSERT_FALSE(HasFatalFailure());
        explore({}, 6);
    }
}

// After a wrong answer undo takes back the third step and the sad face; after a right
// answer there is nothing to take back, by menu or by key.
TEST_F(UndoAndHints, undoAfterAnAnswer) {
    dealOnly({1, 3, 4, 6});
    ASSERT_FALSE(HasFatalFailure());
    const auto wrong = findChoices(state.card, [](double v) { return !isTwentyFour(v); });
    ASSERT_TRUE(wrong);
    chooseAll(*wrong);
    ASSERT_EQ(state.answerState, 0);
    undo();
    const TableSnapshot undone = snapshot();
    EXPECT_EQ(undone.answerState, -1);
    EXPECT_EQ(undone.table.face, TableValue::Face::Neutral);
    EXPECT_EQ(undone.table.steps[2].line, QString());
    EXPECT_EQ(undone.table.formula, QStringLiteral(" "));
    replayFromDeal(std::vector<Choice>(wrong->begin(), wrong->end() - 1));
    EXPECT_EQ(undone, snapshot());
    EXPECT_TRUE(offers(shown(), wrong->back()));

    clickReset();
    ASSERT_NO_FATAL_FAILURE(solve());
    EXPECT_FALSE(undoOffered());
    const TableSnapshot solved = snapshot();
    undo();
    undo();
    EXPECT_EQ(snapshot(), solved);
}

// Asked again for the same table, the hint climbs from the last step to the next step to the
// whole way in the formula line; a changed table starts again at the first rung, and a table
// that cannot make 24 any more says so.
TEST_F(UndoAndHints, hintsClimbThreeRungsForTheSameTable) {
    dealOnly({1, 3, 4, 6});
    ASSERT_FALSE(HasFatalFailure());
    const std::array<int, 4> card = state.card;
    hint();
    EXPECT_TRUE(hintPane().startsWith(QStringLiteral("最后一步可以凑成 ")))
        << hintPane().toStdString();
    hint();
    EXPECT_TRUE(hintPane().startsWith(QStringLiteral("下一步："))) << hintPane().toStdString();
    const QString second = hintPane();
    hint();
    EXPECT_EQ(hintPane(), second);
    TablePosition dealt;
    for (const int v : card) dealt.freeValues.push_back(Fraction{v, 1});
    const QString way = findTableHints(dealt, 1).solution;
    EXPECT_TRUE(way.endsWith(QStringLiteral(" = 24"))) << way.toStdString();
    EXPECT_EQ(shown().formula, way);
    EXPECT_EQ(state.hintRung, 3);

    choose(cardShowing(card, 3));  // the first card of 6 ÷ (1 - 3 ÷ 4), the one way
    hint();
    EXPECT_TRUE(hintPane().startsWith(QStringLiteral("最后一步可以凑成 ")))
        << hintPane().toStdString();
    chooseAll({sign('+'), cardShowing(card, 1)});
    hint();
    EXPECT_EQ(hintPane(), QString::fromUtf8(kNoWayToTwentyFourText));
    chooseAll({stepResult(1), sign('+'), cardShowing(card, 4)});  // 8 and 6 cannot make 24 either
    hint();
    EXPECT_EQ(hintPane(), QString::fromUtf8(kNoWayToTwentyFourText));
    EXPECT_EQ(state.hintRung, 3);
    // Every hint is told to assistive technology as it is shown, the third in the formula line,
    // between the start, the deal and the finished steps.
    const QStringList hints = view.announcements.filter(QRegularExpression(
        QStringLiteral("^(最后一步可以凑成 |下一步：|%1|%2)")
            .arg(QRegularExpression::escape(way),
                 QRegularExpression::escape(QString::fromUtf8(kNoWayToTwentyFourText)))));
    ASSERT_EQ(hints.size(), 6) << view.announcements.join(u'|').toStdString();
    EXPECT_EQ(hints[2], way);
    EXPECT_EQ(hints[5], hintPane());
    EXPECT_EQ(view.announcements.last(), hintPane());
    EXPECT_EQ(view.announcements.filter(QStringLiteral("步骤")).size(), 2);
}

// A question answered after the whole way was shown plays on with the happy face but is not
// booked: its progress mark, the counts, the saved progress and the summary's log stay, and
// the note says why; the history keeps it as answered right with the rung. After a first-rung
// hint the answer is booked, the note gives the time, and the log gets the question's line.
TEST_F(UndoAndHints, aShownAnswerIsNotBooked) {
    struct Case {
        int hints;
        bool booked;
    };
    for (const Case c : {Case{3, false}, Case{1, true}}) {
        SCOPED_TRACE(c.hints);
        newRun();
        dealOnly({1, 3, 4, 6});
        ASSERT_FALSE(HasFatalFailure());
        for (int i = 0; i < c.hints; ++i) hint();
        const QString logBefore = state.solvedLog;
        ASSERT_NO_FATAL_FAILURE(solve());
        const ChallengeState& s = state;
        EXPECT_EQ(s.answerState, 1);
        EXPECT_EQ(s.questionSolved, c.booked);
        EXPECT_EQ(s.progress[0].flag(dealtLevel)[dealtPosition], c.booked ? u'0' : u'1');
        EXPECT_EQ(levelPane().startsWith(thinkingTimeText(0ms, s.card)), c.booked)
            << levelPane().toStdString();
        if (!c.booked) {
            EXPECT_EQ(levelPane(), QStringLiteral("因为已经显示了完整解法，本题答对不计入成绩"));
        }
        EXPECT_EQ(s.solvedLog,
                  logBefore + (c.booked ? s.questionLabel + shown().formula + QStringLiteral("\r\n")
                                        : QString()));
        clickEnd();
        const QString saved = storedProgress(0, dealtLevel);
        EXPECT_EQ(saved[dealtPosition], c.booked ? u'0' : u'1');
        const auto rows = history.rowsFor(0);
        ASSERT_TRUE(rows && !rows->empty());
        EXPECT_EQ(rows->back().outcome, QuestionOutcome::Right);
        EXPECT_EQ(rows->back().hintRung, c.hints);
    }
}

// A right answer names its class among the hand's essentially different solutions: the same
// steps in another order are the same class, another way is another.
TEST_F(UndoAndHints, aRightAnswerNamesItsClass) {
    struct Case {
        std::array<int, 9> values;  // card values, 5 and 6 the step results, and operators
        const char* sameAs;
    };
    const Case cases[] = {
        {{1, '+', 2, 5, '+', 3, 6, '*', 4}, "(1+2+3)*4"},
        {{2, '+', 1, 3, '+', 5, 4, '*', 6}, "(1+2+3)*4"},
        {{1, '*', 2, 5, '*', 3, 6, '*', 4}, "1*2*3*4"},
    };
    dealOnly({1, 2, 3, 4});
    ASSERT_FALSE(HasFatalFailure());
    const std::array<int, 4> card = state.card;
    // Classes are numbered in the solver's order for the cards as dealt.
    const SolutionClasses classes(card);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sameAs);
        std::vector<Choice> choices;
        for (std::size_t k = 0; k < c.values.size(); ++k) {
            const int v = c.values[k];
            if (k % 3 == 1)
                choices.push_back(sign(static_cast<char>(v)));
            else if (v == 5 || v == 6)
                choices.push_back(stepResult(v - 4));
            else
                choices.push_back(cardShowing(card, v));
        }
        if (shown().resetOffered) clickReset();
        ASSERT_NO_FATAL_FAILURE(chooseAll(choices));
        ASSERT_EQ(state.answerState, 1);
        const std::optional<int> k = classes.classOfText(c.sameAs);
        ASSERT_TRUE(k);
        // Beside the time of the answer, which stands still with the test's clock.
        EXPECT_EQ(levelPane(),
                  thinkingTimeText(0ms, state.card) +
                      QStringLiteral("  本题共 3 种本质不同的解法，这是第 %1 种").arg(*k + 1));
    }
}

// A note of play stands in the level pane only while its question is on the table: reset and
// the next deal put the pane's own text back.
TEST_F(UndoAndHints, aHintNoteGivesThePaneBackWhenTheQuestionChanges) {
    dealOnly({1, 3, 4, 6});
    ASSERT_FALSE(HasFatalFailure());
    const QString levelText = hintPane();
    ASSERT_FALSE(levelText.isEmpty());
    hint();
    EXPECT_NE(hintPane(), levelText);
    hint();
    choose(cardAt(1));
    clickReset();
    EXPECT_EQ(hintPane(), levelText);
    EXPECT_FALSE(shown().note.has_value());
    hint();
    clickNext();
    EXPECT_EQ(hintPane(), levelText);
    EXPECT_FALSE(shown().note.has_value());
}
