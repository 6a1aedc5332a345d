// Every dialog with the keyboard alone: Tab reaches each control that takes input, in the
// order the controls stand, and Escape closes the dialog; the profiles are chosen with the
// arrow keys.
#include "core/state/ChallengeState.h"
#include "resources/ResourceIds.h"
#include "support/TempDataHome.h"
#include "support/TestGame.h"
#include "ui/dialogs/CDlgAbout.h"
#include "ui/dialogs/CDlgReport.h"
#include "ui/dialogs/CDlgRestore.h"
#include "ui/dialogs/CDlgSort.h"
#include "ui/dialogs/CDlgText.h"
#include "ui/dialogs/CDlgUserSelect.h"
#include "ui/dialogs/DlgObv.h"
#include "ui/dialogs/DlgSet.h"

#include <QApplication>
#include <QListWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

using namespace control;

struct KeyboardCase {
    const char* name;
    std::function<std::unique_ptr<TemplateDialog>(TestGame&)> make;
    // The controls Tab goes through, from the one that has the focus at opening; a number
    // below 0 stands for the checked radio button of the group at -number.
    std::vector<int> chain;
};

const std::vector<KeyboardCase>& keyboardCases() {
    static const std::vector<KeyboardCase> cases = {
        {"about", [](TestGame&) { return std::make_unique<CDlgAbout>(); }, {kOk}},
        {"query",
         [](TestGame& g) { return std::make_unique<DlgObv>(g.state); },
         {kNumberList1, kNumberList2, kNumberList3, kNumberList4, kSolutionList, kClassesOnly, kOk,
          kCancel}},
        {"settings",
         [](TestGame& g) { return std::make_unique<DlgSet>(g.state, g.sounds, g.settings); },
         {-kLevelBeginner, -kSlashSign, -kPokerFaces, kLanguage, kMusic, kShowClock, kOk, kCancel}},
        {"user select",
         [](TestGame& g) { return std::make_unique<CDlgUserSelect>(g.state); },
         {kOk, kCancel, kProfileList}},
        {"leaderboard",
         [](TestGame& g) { return std::make_unique<CDlgSort>(g.state, g.store, g.messages); },
         {kCancel, kLeaderboard}},
        {"summary",
         [](TestGame& g) { return std::make_unique<CDlgReport>(g.state); },
         {kSummaryLog, kOk}},
        {"rules",
         [](TestGame&) { return std::make_unique<CDlgText>(); },
         {kRulesText, kRulesClose}},
        {"restore",
         [](TestGame&) { return std::make_unique<CDlgRestore>(); },
         {kProfileBox1, kProfileBox2, kProfileBox3, kProfileBox4, kProfileBox5, kProfileBox6,
          kProfileBox7, kProfileBox8, kProfileBox9, kOk}},
    };
    return cases;
}

// The checked button of the radio group that starts at first.
QWidget* checkedOfGroup(const TemplateDialog& dialog, int first) {
    const int offset = dialog.checkedOffset(first);
    return dialog.control(first + (offset < 0 ? 0 : offset));
}

class DialogKeyboard : public ::testing::Test {
protected:
    TempDataHome home;
    TestGame game;
};

TEST_F(DialogKeyboard, tabGoesThroughEveryControlAndEscapeCloses) {
    for (const KeyboardCase& c : keyboardCases()) {
        SCOPED_TRACE(c.name);
        const std::unique_ptr<TemplateDialog> dialog = c.make(game);
        dialog->show();
        dialog->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
        for (const int id : c.chain) {
            QWidget* expected = id < 0 ? checkedOfGroup(*dialog, -id) : dialog->control(id);
            ASSERT_NE(expected, nullptr) << id;
            EXPECT_EQ(QApplication::focusWidget(), expected) << id;
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        // Round to the first again.
        const int first = c.chain.front();
        EXPECT_EQ(QApplication::focusWidget(),
                  first < 0 ? checkedOfGroup(*dialog, -first) : dialog->control(first));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_EQ(dialog->result(), QDialog::Rejected);
    }
}

// Tab into the list starts at the active profile; an arrow key chooses the next one as a
// click would, and the summary starts afresh.
TEST_F(DialogKeyboard, arrowKeysChooseAProfile) {
    game.state.currentProfile = 4;
    game.state.solvedLog = QStringLiteral("earlier questions");
    CDlgUserSelect dialog(game.state);
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    auto* list = dialog.controlAs<QListWidget>(kProfileList);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), list);
    EXPECT_EQ(list->currentRow(), 4);
    EXPECT_EQ(game.state.currentProfile, 4);
    EXPECT_FALSE(game.state.solvedLog.isEmpty());

    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(game.state.currentProfile, 5);
    EXPECT_TRUE(game.state.solvedLog.isEmpty());
}

}  // namespace
