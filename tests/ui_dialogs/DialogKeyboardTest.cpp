// Every dialog with the keyboard alone: Tab reaches each control that takes input, in the
// order the controls stand, and Escape closes the dialog; the profiles are chosen with the
// arrow keys.
#include "core/history/TimedRoundRows.h"
#include "core/state/ChallengeState.h"
#include "history/HistoryRows.h"
#include "resources/ResourceIds.h"
#include "support/TempDataHome.h"
#include "support/TestGame.h"
#include "ui/dialogs/BestRoundsDialog.h"
#include "ui/dialogs/CDlgAbout.h"
#include "ui/dialogs/CDlgReport.h"
#include "ui/dialogs/CDlgRestore.h"
#include "ui/dialogs/CDlgSort.h"
#include "ui/dialogs/CDlgText.h"
#include "ui/dialogs/CDlgUserSelect.h"
#include "ui/dialogs/DailyCalendar.h"
#include "ui/dialogs/DlgObv.h"
#include "ui/dialogs/DlgSet.h"
#include "ui/dialogs/StatisticsDialog.h"
#include "ui/dialogs/TimedRoundDialog.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QListWidget>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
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

// Shows the window with the keyboard in it, as a click on it would.
void showWithKeyboard(QWidget& window) {
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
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
        ASSERT_NO_FATAL_FAILURE(showWithKeyboard(*dialog));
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

// The windows laid out by their own code, walked by what assistive technology reads of each stop.
struct WindowKeyboardCase {
    const char* name;
    std::function<std::unique_ptr<QDialog>(TestGame&)> make;
    // Pressed once the window is ready, before the walk: an access key to another page.
    std::optional<QKeyCombination> page;
    // The names of the stops, from the one that has the focus then.
    std::function<QStringList()> chain;
};

// Waits until the statistics window shows its figures and its calendar.
void settle(StatisticsDialog& window) {
    QElapsedTimer waited;
    waited.start();
    while ((window.isLoading() || !window.dailyCalendar()->hasAnswer()) &&
           waited.elapsed() < 20'000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    ASSERT_FALSE(window.isLoading()) << "no figures after 20 s";
}

std::unique_ptr<QDialog> statisticsWindow(TestGame& game) {
    const QDate today = QDate::currentDate();
    EXPECT_TRUE(
        game.history.record(played(0, 0, {3, 3, 8, 8}, QuestionOutcome::Right, 9'000, today)));
    auto window = std::make_unique<StatisticsDialog>(game.history, game.messages, 0, 0);
    settle(*window);
    return window;
}

// A day of this month as the calendar names it: "2026-12-01：没有记录", today's with "（今天）".
QString calendarDayName(QDate day) {
    QString name = day.toString(Qt::ISODate) + QStringLiteral("：没有记录");
    if (day == QDate::currentDate()) name += QStringLiteral("（今天）");
    return name;
}

const std::vector<WindowKeyboardCase>& windowCases() {
    static const std::vector<WindowKeyboardCase> cases = {
        {"statistics, figures", statisticsWindow, std::nullopt,
         [] {
             return QStringList{"难度统计",         "难度", "用时分布", "用时分布",
                                "清除此玩家的记录", "关闭"};
         }},
        {"statistics, play per day", statisticsWindow, QKeyCombination(Qt::AltModifier, Qt::Key_B),
         [] {
             return QStringList{"难度统计",         "难度", "每日进步", "每日进步",
                                "清除此玩家的记录", "关闭"};
         }},
        {"statistics, hand of the day", statisticsWindow,
         QKeyCombination(Qt::AltModifier, Qt::Key_D),
         [] {
             return QStringList{"每日一题",
                                "上个月",
                                "下个月",
                                calendarDayName(QDate::currentDate()),
                                "复制今天的成绩",
                                "清除此玩家的记录",
                                "关闭"};
         }},
        {"timed round", [](TestGame&) { return std::make_unique<TimedRoundDialog>(2, 5); },
         std::nullopt,
         [] {
             return QStringList{"5 分钟", "高级", "开始", "取消"};
         }},
        {"best timed rounds",
         [](TestGame&) {
             TimedRoundRecord round;
             round.profile = 1;
             round.minutes = 3;
             round.solved = 4;
             round.peopleMs = 60'000;
             round.usedMs = 180'000;
             round.playedMs = QDateTime(QDate(2026, 3, 4), QTime(12, 0)).toMSecsSinceEpoch();
             return std::make_unique<BestRoundsDialog>(std::vector<TimedRoundRecord>{round});
         },
         std::nullopt,
         [] {
             return QStringList{"初级", "关闭"};
         }},
    };
    return cases;
}

// What a screen reader reads of the focus: the focused part of the control that has it (the
// current tab of a tab bar, the current cell of a table).
QAccessibleInterface* spokenFocus() {
    QAccessibleInterface* focus =
        QAccessible::queryAccessibleInterface(QApplication::focusWidget());
    while (focus && focus->focusChild() && focus->focusChild() != focus)
        focus = focus->focusChild();
    return focus;
}

// The names Tab (or Shift+Tab) stops on, from the focus, until it comes round again; each stop
// is named and is no unchecked radio button.
QStringList walkStops(Qt::KeyboardModifiers modifiers, qsizetype most) {
    QStringList names;
    QWidget* first = QApplication::focusWidget();
    do {
        QAccessibleInterface* focus = spokenFocus();
        if (!focus) {
            ADD_FAILURE() << "no focus after " << names.join(u", ").toStdString();
            break;
        }
        const QString name = focus->text(QAccessible::Name);
        EXPECT_FALSE(name.isEmpty()) << "an unnamed stop after " << names.join(u", ").toStdString();
        EXPECT_FALSE(focus->role() == QAccessible::RadioButton && !focus->state().checked)
            << name.toStdString();
        names << name;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, modifiers);
    } while (QApplication::focusWidget() != first && names.size() <= most);
    return names;
}

TEST_F(DialogKeyboard, windowsTabInTheOrderTheyStandAndEscapeCloses) {
    for (const WindowKeyboardCase& c : windowCases()) {
        SCOPED_TRACE(c.name);
        const std::unique_ptr<QDialog> window = c.make(game);
        ASSERT_NO_FATAL_FAILURE(showWithKeyboard(*window));
        if (c.page)
            QTest::keyClick(QApplication::focusWidget(), c.page->key(),
                            c.page->keyboardModifiers());
        const QStringList chain = c.chain();
        EXPECT_EQ(walkStops(Qt::NoModifier, chain.size()).join(u" | ").toStdString(),
                  chain.join(u" | ").toStdString());
        // Shift+Tab goes back the same way: from the first to the last, then up.
        QStringList back = chain.mid(1);
        std::reverse(back.begin(), back.end());
        back.prepend(chain.front());
        EXPECT_EQ(walkStops(Qt::ShiftModifier, chain.size()).join(u" | ").toStdString(),
                  back.join(u" | ").toStdString());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        EXPECT_FALSE(window->isVisible());
        EXPECT_EQ(window->result(), QDialog::Rejected);
    }
}

// In the timed round's choice an arrow key moves the check within its group, and Tab, there and
// back, stops on the button now checked.
TEST_F(DialogKeyboard, arrowKeysMoveTheTimedRoundsChoice) {
    TimedRoundDialog dialog(0, 5);
    ASSERT_NO_FATAL_FAILURE(showWithKeyboard(dialog));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    EXPECT_EQ(dialog.minutes(), 3);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(dialog.level(), 1);
    EXPECT_EQ(walkStops(Qt::ShiftModifier, 4).join(u" | ").toStdString(),
              QStringLiteral("中级 | 3 分钟 | 取消 | 开始").toStdString());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.minutes(), 3);
}

// The calendar's days are one Tab stop, today's at first; the arrow keys walk the days of the
// month without choosing one, and Tab comes back to the day the focus last stood on.
TEST_F(DialogKeyboard, arrowKeysWalkTheCalendarsDays) {
    const std::unique_ptr<QDialog> window = statisticsWindow(game);
    ASSERT_NO_FATAL_FAILURE(showWithKeyboard(*window));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_D, Qt::AltModifier);
    for (int k = 0; k < 3; ++k) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    const QDate today = QDate::currentDate();
    ASSERT_EQ(spokenFocus()->text(QAccessible::Name), calendarDayName(today));

    // Towards the middle of the month, so that both steps stay inside it.
    const int step = today.day() > 15 ? -1 : 1;
    const int week = today.day() > 15 ? -7 : 7;
    QTest::keyClick(QApplication::focusWidget(), step < 0 ? Qt::Key_Left : Qt::Key_Right);
    EXPECT_EQ(spokenFocus()->text(QAccessible::Name), calendarDayName(today.addDays(step)));
    QTest::keyClick(QApplication::focusWidget(), week < 0 ? Qt::Key_Up : Qt::Key_Down);
    const QDate reached = today.addDays(step + week);
    EXPECT_EQ(spokenFocus()->text(QAccessible::Name), calendarDayName(reached));
    const auto* calendar = window->findChild<DailyCalendar*>();
    ASSERT_NE(calendar, nullptr);
    EXPECT_FALSE(calendar->chosenDay().has_value());

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(spokenFocus()->text(QAccessible::Name), QStringLiteral("复制今天的成绩"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(spokenFocus()->text(QAccessible::Name), calendarDayName(reached));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_EQ(calendar->chosenDay(), reached);
}

// Tab into the list starts at the active profile; an arrow key chooses the next one as a
// click would, and the summary starts afresh.
TEST_F(DialogKeyboard, arrowKeysChooseAProfile) {
    game.state.currentProfile = 4;
    game.state.solvedLog = QStringLiteral("earlier questions");
    CDlgUserSelect dialog(game.state);
    ASSERT_NO_FATAL_FAILURE(showWithKeyboard(dialog));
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
