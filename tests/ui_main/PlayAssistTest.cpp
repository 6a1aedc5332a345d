// Undo and hints on the main window: their shortcuts reach the play, and a note of play
// gives the status pane back.
#include "core/history/ThinkingTimeText.h"
#include "core/state/ChallengeState.h"
#include "core/store/ProgressStore.h"
#include "platform/PictureWidget.h"
#include "resources/ResourceIds.h"
#include "support/ChallengeTable.h"
#include "support/TableSnapshot.h"
#include "ui/main/CMyZorbanixDlg.h"

#include <QAction>
#include <QTest>

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <string>
#include <vector>

using namespace play;
using namespace std::chrono_literals;

namespace {

class PlayAssistTest : public PlayedWindow {
protected:
    QAction* undoItem() const { return window->commandAction(command::kUndo); }
    QAction* hintItem() const { return window->commandAction(command::kHint); }
    // Shortcuts of the menu reach the window while it is the active one.
    void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        QTest::keyClick(window.get(), key, modifiers);
    }
    QString hintPane() const { return window->statusPaneText(CMyZorbanixDlg::kLevelPane); }

    TableSnapshot snapshot() const {
        const ChallengeState& s = game.state;
        TableSnapshot t;
        for (const int id : kChoiceButtons) t.enabled += enabled(id) ? u'1' : u'0';
        for (const int id : {control::kStepResult3, control::kReset, control::kNext})
            t.enabled += enabled(id) ? u'1' : u'0';
        for (const int id :
             {control::kStepText1, control::kStepText2, control::kStepText3, control::kStepResult1,
              control::kStepResult2, control::kStepResult3, control::kFormula})
            t.texts << window->controlText(id);
        t.answerDrawn = !window->pictureControl(control::kResultPicture)->drawing().isNull();
        t.frame = s.highlightRect;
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
        t.undoOffered = undoItem()->isEnabled();
        return t;
    }

    // The question from its deal with these choices played again.
    void replayFromDeal(const std::vector<int>& choices) {
        if (enabled(control::kReset)) click(control::kReset);
        clickAll(choices);
    }
};

}  // namespace

// After a wrong answer undo takes back the third step and the sad face; after a right
// answer there is nothing to take back, by menu or by key.
TEST_F(PlayAssistTest, undoAfterAnAnswer) {
    dealOnly({1, 3, 4, 6});
    ASSERT_FALSE(HasFatalFailure());
    const auto wrong = findClicks(game.state.card, [](double v) { return !isTwentyFour(v); });
    ASSERT_TRUE(wrong);
    clickAll(*wrong);
    ASSERT_EQ(game.state.answerState, 0);
    pressKey(Qt::Key_Z, Qt::ControlModifier);
    const TableSnapshot undone = snapshot();
    EXPECT_EQ(undone.answerState, -1);
    EXPECT_FALSE(undone.answerDrawn);
    EXPECT_EQ(window->controlText(control::kStepText3), QString());
    EXPECT_EQ(window->controlText(control::kFormula), QStringLiteral(" "));
    replayFromDeal(std::vector<int>(wrong->begin(), wrong->end() - 1));
    EXPECT_EQ(undone, snapshot());
    EXPECT_TRUE(enabled(wrong->back()));

    click(control::kReset);
    ASSERT_NO_FATAL_FAILURE(solve());
    EXPECT_FALSE(undoItem()->isEnabled());
    const TableSnapshot solved = snapshot();
    pressKey(Qt::Key_Backspace);
    pressKey(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(snapshot(), solved);
}

// A note of play stands in the level pane only while its question is on the table: reset and
// the next deal put the pane's own text back.
TEST_F(PlayAssistTest, aHintNoteGivesThePaneBackWhenTheQuestionChanges) {
    dealOnly({1, 3, 4, 6});
    ASSERT_FALSE(HasFatalFailure());
    const QString levelText = hintPane();
    ASSERT_FALSE(levelText.isEmpty());
    hintItem()->trigger();
    EXPECT_NE(hintPane(), levelText);
    hintItem()->trigger();
    click(control::kNumber1);
    click(control::kReset);
    EXPECT_EQ(hintPane(), levelText);
    hintItem()->trigger();
    click(control::kNext);
    EXPECT_EQ(hintPane(), levelText);
}
