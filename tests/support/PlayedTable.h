#pragma once

#include "core/history/HistoryStore.h"
#include "core/state/ChallengeState.h"
#include "core/store/ProgressStore.h"
#include "support/FailingKeyStore.h"
#include "support/FakeTableView.h"
#include "support/FixedClock.h"
#include "support/ManualMonotonicClock.h"
#include "support/TableClicks.h"
#include "support/TempDataHome.h"
#include "ui/play/TablePlay.h"
#include "ui/play/TableValue.h"

#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

// Failures show the table value as the player would read it.
inline void PrintTo(const TableValue& t, std::ostream* out) {
    const auto text = [](const QString& s) { return '"' + s.toStdString() + '"'; };
    *out << (t.shown ? "shown" : "put away") << (t.running ? ", running" : "")
         << (t.covered ? ", covered" : "") << ", cards";
    for (std::size_t k = 0; k < 4; ++k)
        *out << ' ' << t.cards[k] << (t.numberOffered[k] ? "*" : "");
    *out << ", operators";
    for (std::size_t k = 0; k < 4; ++k) *out << (t.operatorOffered[k] ? '1' : '0');
    for (const TableValue::StepRow& row : t.steps)
        *out << ", step " << text(row.line) << " = " << text(row.result)
             << (row.resultEnabled ? "*" : "");
    *out << ", formula " << text(t.formula) << ", face "
         << FakeTableView::faceName(t.face).toStdString() << ", chosen ";
    if (t.chosen)
        PrintTo(*t.chosen, out);
    else
        *out << "none";
    *out << ", reset " << t.resetOffered << " next " << t.nextOffered << " end " << t.endOffered
         << ", note " << (t.note ? text(*t.note) : std::string("none")) << ", undo "
         << t.commands.undo << " hint " << t.commands.hint;
}

namespace play {

// Every choice of a question, in the order offeredChoices writes them: the four cards, the
// two step results, the four operators.
inline const std::array<Choice, 10> kAllChoices = {
    cardAt(1),     cardAt(2), cardAt(3), cardAt(4), stepResult(1),
    stepResult(2), sign('+'), sign('-'), sign('*'), sign('/')};

// Whether the table offers the choice now.
inline bool offers(const TableValue& t, const Choice& c) {
    if (c.operand) {
        const int slot = operandSlot(*c.operand);
        return slot < 4 ? t.numberOffered[static_cast<std::size_t>(slot)]
                        : t.steps[static_cast<std::size_t>(slot - 4)].resultEnabled;
    }
    const std::string signs = "+-*/";
    const std::size_t k = signs.find(c.sign);
    return k != std::string::npos && t.operatorOffered[k];
}

// The states a question's table is put into as a whole.
enum class TableState {
    Dealt,          // a question as dealt or reset: only the cards on offer
    Finished,       // the third step is done: only its result stays lit
    Congratulated,  // the level is complete: nothing to choose, only 结束 usable
    Idle,           // no round: the table cleared and put away
};
// Whether the state's texts are expected too: the first question of a run keeps the step rows,
// the formula and the face the table already shows.
enum class TableTexts { Set, Keep };

// The play on the table over a fake view: the real bank from the working directory, the real
// store and history of a test user, a clock standing still and a thinking clock that moves
// only when the test advances it. A choice or a button goes to its handler of play, and only
// while the table value offers it.
class PlayedTable : public ::testing::Test, public PlaySteps<PlayedTable> {
protected:
    // The game as a new run opens it: the bank loaded, the store prepared and its status read.
    void openGame() {
        state.levelList = bankLists();
        state.levelMaster = state.levelList;
        ASSERT_TRUE(firstStart(state, store));
        ASSERT_TRUE(LoadStatus(state, store));
        table = std::make_unique<TablePlay>(
            view, PlayServices{state, store, clock, history, thinkingClock});
        table->refreshActions();
    }

public:
    KeyValueStore& keyStore() { return store; }

    // A new run of the game, then 开始挑战.
    void startGame() {
        ASSERT_NO_FATAL_FAILURE(openGame());
        table->startChallenge();
    }
    const ChallengeState& record() const { return state; }

    // A fresh run of the game for the next case of a table of cases.
    void newRun() {
        table.reset();
        state = ChallengeState{};
        view = FakeTableView();
    }

    // A choice the table offers; one it does not offer fails the test.
    void choose(const Choice& c) {
        ASSERT_NO_FATAL_FAILURE(expectTableOut());
        ASSERT_TRUE(offers(shown(), c)) << ::testing::PrintToString(c) << " is not offered";
        if (c.operand)
            table->SelectOperand(*c.operand);
        else
            table->SelectOperator(c.sign);
    }
    // The buttons of a question: 下一题, 重置 and 结束, only while offered.
    void clickNext() {
        ASSERT_NO_FATAL_FAILURE(expectTableOut());
        ASSERT_TRUE(shown().nextOffered) << "下一题 is not offered";
        table->OnNext();
    }
    void clickReset() {
        ASSERT_NO_FATAL_FAILURE(expectTableOut());
        ASSERT_TRUE(shown().resetOffered) << "重置 is not offered";
        table->OnReset();
    }
    void clickEnd() {
        ASSERT_NO_FATAL_FAILURE(expectTableOut());
        ASSERT_TRUE(shown().endOffered) << "结束 is not offered";
        table->OnEnd();
    }

protected:
    // The table as play last showed it.
    const TableValue& shown() const { return view.table; }

    // The choices on offer, in the order of kAllChoices, 1 offered: "1111000000" as dealt.
    QString offeredChoices() const {
        QString bits;
        for (const Choice& c : kAllChoices) bits += offers(shown(), c) ? u'1' : u'0';
        return bits;
    }
    // What status pane 1 shows: the note of play over the level's text.
    QString levelPane() const { return shown().note.value_or(shown().levelPane); }

    // What the table offers and, unless kept, the texts it clears, in each state of a question
    // as a whole.
    void expectTableState(TableState s, TableTexts texts = TableTexts::Set) const {
        const TableValue& t = shown();
        if (s == TableState::Idle) {
            EXPECT_FALSE(t.shown) << "table out";
            EXPECT_FALSE(t.running) << "round running";
            EXPECT_FALSE(t.rotating) << "picture turning";
            EXPECT_EQ(t.chosen, std::nullopt);
        } else {
            EXPECT_TRUE(t.shown) << "table put away";
            EXPECT_EQ(offeredChoices(),
                      QString::fromLatin1(s == TableState::Dealt ? "1111000000" : "0000000000"));
            EXPECT_EQ(t.steps[2].resultEnabled, s == TableState::Finished) << "result of step 3";
        }
        if (s == TableState::Dealt) {
            EXPECT_FALSE(t.resetOffered) << "重置 offered";
            EXPECT_TRUE(t.nextOffered) << "下一题 not offered";
        }
        if (s == TableState::Congratulated) {
            EXPECT_FALSE(t.resetOffered) << "重置 offered";
            EXPECT_FALSE(t.nextOffered) << "下一题 offered";
            EXPECT_TRUE(t.endOffered) << "结束 not offered";
        }
        if (texts == TableTexts::Keep || s == TableState::Finished ||
            s == TableState::Congratulated)
            return;
        for (const TableValue::StepRow& row : t.steps) {
            EXPECT_EQ(row.line, QString());
            EXPECT_EQ(row.result, QString());
        }
        EXPECT_EQ(t.formula, QStringLiteral(" "));
        EXPECT_EQ(t.face, TableValue::Face::Neutral);
        if (s == TableState::Idle) {
            EXPECT_EQ(t.numbers, (std::array<QString, 4>{}));
        }
    }

    // Whether a round locks the menu: start, profile selection, settings and restore locked,
    // the summary open; open again, the other way round.
    void expectMenuLocked(bool locked) const {
        const TableValue::Commands& c = shown().commands;
        EXPECT_EQ(c.startChallenge, !locked) << "开始挑战";
        EXPECT_EQ(c.userSelect, !locked) << "用户选择";
        EXPECT_EQ(c.settings, !locked) << "设置";
        EXPECT_EQ(c.restore, !locked) << "恢复至初始状态";
        EXPECT_EQ(c.summary, locked) << "汇总";
    }

    QChar progressMark() const { return state.progress[0].flag(dealtLevel)[dealtPosition]; }

    TempDataHome home;
    ChallengeState state;
    FailingKeyStore store;
    FixedClock clock{1700000000};
    HistoryStore history;
    ManualMonotonicClock thinkingClock;
    FakeTableView view;
    std::unique_ptr<TablePlay> table;

private:
    // Choices and buttons are on a table that is out and not covered.
    void expectTableOut() const {
        ASSERT_TRUE(shown().shown) << "the table is put away";
        ASSERT_FALSE(shown().covered) << "the table is covered";
    }
};

}  // namespace play
