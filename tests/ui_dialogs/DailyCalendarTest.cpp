// The hand of the day's page of the statistics window: streaks, the month calendar and its
// marks, a past day played as practice, and the text to share.
#include "core/history/HistoryStore.h"
#include "history/HistoryRows.h"
#include "support/EnglishInterface.h"
#include "support/ScriptedMessages.h"
#include "support/TempDataHome.h"
#include "ui/dialogs/DailyCalendar.h"
#include "ui/dialogs/StatisticsDialog.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

constexpr int kPlayer = 4;
const QDate kToday = QDate::currentDate();

class DailyCalendarTest : public testing::Test {
protected:
    // A play of the day's hand by the player, as the table records it.
    void recordDay(int daysAgo, QuestionOutcome outcome, int rung = 0, int profile = kPlayer) {
        const QDate day = kToday.addDays(-daysAgo);
        HistoryRecord q = played(profile, 0, {1, 2, 3, 4}, outcome, 12'000, day);
        q.hintRung = rung;
        q.daily = DailyMark{day, 9'000};
        ASSERT_TRUE(history.record(q));
    }
    // Lets the window's read of the results answer.
    void settle(const StatisticsDialog& dialog) {
        QElapsedTimer waited;
        waited.start();
        while (!dialog.dailyCalendar()->hasAnswer() && waited.elapsed() < 20'000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        ASSERT_TRUE(dialog.dailyCalendar()->hasAnswer()) << "no results after 20 s";
    }

    TempDataHome home;
    ScriptedMessages messages;
    HistoryStore history;
};

}  // namespace

// The streaks and the marks of the days: solved, solved with hints, played, missed, each a
// symbol beside its colour and named with its date for assistive technology; the calendar
// is browsed month by month. A day played twice keeps its first result.
TEST_F(DailyCalendarTest, marksAndStreaksOfTheDaysPlayed) {
    recordDay(9, QuestionOutcome::Right);
    recordDay(8, QuestionOutcome::Right);
    recordDay(7, QuestionOutcome::Right);
    recordDay(6, QuestionOutcome::Right, 1);
    recordDay(5, QuestionOutcome::Skipped);
    recordDay(5, QuestionOutcome::Right);  // played again: the first result stands
    // 4 and 3 days ago missed.
    recordDay(2, QuestionOutcome::Right, 3);  // the whole solution shown
    recordDay(1, QuestionOutcome::Right);
    recordDay(0, QuestionOutcome::Right, 2);
    recordDay(0, QuestionOutcome::Right, 0, kPlayer + 1);

    StatisticsDialog dialog(history, messages, kPlayer, 0);
    ASSERT_NO_FATAL_FAILURE(settle(dialog));
    DailyCalendar& calendar = *dialog.dailyCalendar();
    EXPECT_EQ(calendar.streaks().current, 2);
    EXPECT_EQ(calendar.streaks().longest, 4);
    EXPECT_EQ(calendar.currentStreakText(), QStringLiteral("当前：连续 2 天"));
    EXPECT_EQ(calendar.longestStreakText(), QStringLiteral("最长：连续 4 天"));

    struct Case {
        int daysAgo;
        const char* symbol;
        const char* name;
    };
    const Case cases[] = {
        {10, "", "没有记录"},      {9, " ★", "已解出"},     {6, " ☆", "用提示解出"},
        {5, " ○", "玩过，未解出"}, {4, " ✗", "错过"},       {3, " ✗", "错过"},
        {2, " ○", "玩过，未解出"}, {0, " ☆", "用提示解出"},
    };
    for (const Case& c : cases) {
        const QDate day = kToday.addDays(-c.daysAgo);
        SCOPED_TRACE(day.toString(Qt::ISODate).toStdString());
        calendar.showMonth(day);
        EXPECT_EQ(calendar.dayText(day), QString::number(day.day()) + QString::fromUtf8(c.symbol));
        QString name = day.toString(Qt::ISODate) + QStringLiteral("：") + QString::fromUtf8(c.name);
        if (c.daysAgo == 0) name += QStringLiteral("（今天）");
        EXPECT_EQ(calendar.dayName(day), name);
    }
    // A day still to come has no mark.
    calendar.showMonth(kToday.addDays(1));
    EXPECT_EQ(calendar.dayText(kToday.addDays(1)), QString::number(kToday.addDays(1).day()));

    calendar.showMonth(QDate(2024, 2, 10));
    EXPECT_EQ(calendar.month(), QDate(2024, 2, 1));
    calendar.showNextMonth();
    calendar.showNextMonth();
    EXPECT_EQ(calendar.month(), QDate(2024, 4, 1));
    calendar.showMonth(QDate(2024, 1, 5));
    calendar.showPreviousMonth();
    EXPECT_EQ(calendar.month(), QDate(2023, 12, 1));
    EXPECT_NE(calendar.dayButton(QDate(2023, 12, 31)), nullptr);
    EXPECT_EQ(calendar.dayButton(QDate(2024, 1, 1)), nullptr);
    // 1 December 2023 was a Friday: the fifth button of the first week.
    EXPECT_EQ(calendar.dayButton(QDate(2023, 12, 1))->text(), QStringLiteral("1"));

    EXPECT_EQ(dialog.pages()->count(), 2);
    EXPECT_EQ(dialog.pages()->tabText(1), QStringLiteral("每日一题(&D)"));
    EXPECT_EQ(dialog.pages()->tabBar()->accessibleTabName(1), QStringLiteral("每日一题"));
}

// A past day chosen on the calendar can be played as practice when no round runs: the window
// closes and gives that day back. Today, a day to come, and any day while a round runs cannot.
TEST_F(DailyCalendarTest, aPastDayIsPlayedFromTheCalendar) {
    for (const bool mayPlay : {false, true}) {
        SCOPED_TRACE(mayPlay);
        StatisticsDialog dialog(history, messages, kPlayer, 0, nullptr, mayPlay);
        ASSERT_NO_FATAL_FAILURE(settle(dialog));
        DailyCalendar& calendar = *dialog.dailyCalendar();
        EXPECT_FALSE(calendar.practiceButton()->isEnabled()) << "no day chosen";
        calendar.chooseDay(kToday);
        EXPECT_FALSE(calendar.practiceButton()->isEnabled()) << "today is no practice";
        const QDate past = kToday.addDays(-40);
        calendar.showMonth(past);
        calendar.dayButton(past)->click();
        EXPECT_TRUE(calendar.dayButton(past)->isChecked());
        EXPECT_EQ(calendar.chosenDay(), past);
        EXPECT_EQ(calendar.practiceButton()->isEnabled(), mayPlay);
        if (!mayPlay) continue;
        dialog.show();
        calendar.practiceButton()->click();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(dialog.practiceDay(), past);
    }
}

// The share button copies the date, the result with its time and hints, and the streak: no
// card and nothing of a solution.
TEST_F(DailyCalendarTest, shareTextTellsTheResultNotTheHand) {
    recordDay(1, QuestionOutcome::Right);
    recordDay(0, QuestionOutcome::Right, 1);
    StatisticsDialog dialog(history, messages, kPlayer, 0);
    ASSERT_NO_FATAL_FAILURE(settle(dialog));
    DailyCalendar& calendar = *dialog.dailyCalendar();
    ASSERT_TRUE(calendar.shareButton()->isEnabled());
    calendar.shareButton()->click();
    const QString expected = QStringLiteral("Zorbanix 每日一题 ") + kToday.toString(Qt::ISODate) +
                             QStringLiteral(
                                 "：已解出，用时 12.0 秒（玩家中位数 9.0 秒），"
                                 "用到第 1 级提示；连续 2 天");
    EXPECT_EQ(QApplication::clipboard()->text(), expected);

    // Not played today: said so, with the streak that still lasts.
    ASSERT_TRUE(history.clearProfile(kPlayer));
    recordDay(1, QuestionOutcome::Right);
    StatisticsDialog later(history, messages, kPlayer, 0);
    ASSERT_NO_FATAL_FAILURE(settle(later));
    EXPECT_EQ(later.dailyCalendar()->shareText(), QStringLiteral("Zorbanix 每日一题 ") +
                                                      kToday.toString(Qt::ISODate) +
                                                      QStringLiteral("：未玩；连续 1 天"));
}

// In English the window's two pages and every button on them that shows words has an access
// key of its own, and the streak reads as English does.
TEST_F(DailyCalendarTest, englishKeysAndStreak) {
    EnglishInterface english;
    recordDay(0, QuestionOutcome::Right);
    StatisticsDialog dialog(history, messages, kPlayer, 0, nullptr, true);
    ASSERT_NO_FATAL_FAILURE(settle(dialog));
    EXPECT_EQ(dialog.dailyCalendar()->currentStreakText(), QStringLiteral("Current: 1-day streak"));
    QStringList texts = {dialog.pages()->tabText(0), dialog.pages()->tabText(1)};
    for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>())
        if (!qobject_cast<const QToolButton*>(button)) texts << button->text();
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        if (label->buddy()) texts << label->text();
    QString keys;
    for (const QString& text : texts) {
        const qsizetype amp = text.indexOf(QLatin1Char('&'));
        ASSERT_TRUE(amp >= 0 && amp + 1 < text.size()) << text.toStdString();
        const QChar key = text.at(amp + 1).toLower();
        EXPECT_FALSE(keys.contains(key)) << text.toStdString();
        keys += key;
    }
    EXPECT_GE(texts.size(), 8);
}
