#pragma once

#include "core/daily/DailyStreak.h"
#include "core/history/DailyResults.h"

#include <QDate>
#include <QString>
#include <QWidget>

#include <array>
#include <optional>
#include <vector>

class QLabel;
class QPushButton;
class QToolButton;

// The hand of the day in the statistics window: the profile's current and longest streak, a
// month calendar of the days played, solved, solved with hints and missed (each mark a symbol
// and a colour, and named in words for assistive technology), browsed month by month; a past
// day chosen on it can be played as practice, and today's result copied as a text to share.
class DailyCalendar : public QWidget {
    Q_OBJECT
public:
    // mayPlay: the game can start a round now (none runs).
    DailyCalendar(QDate today, bool mayPlay, QWidget* parent = nullptr);

    // The profile's results as the history gave them; nothing when it could not be read.
    void setResults(std::optional<std::vector<DailyHandResult>> results);
    // Whether the history has answered.
    bool hasAnswer() const { return m_answered; }

    // The month shown, as its first day.
    QDate month() const { return m_month; }
    void showMonth(QDate anyDayOfIt);
    void showPreviousMonth() { showMonth(m_month.addMonths(-1)); }
    void showNextMonth() { showMonth(m_month.addMonths(1)); }

    const DailyStreaks& streaks() const { return m_streaks; }
    QString currentStreakText() const;
    QString longestStreakText() const;
    // The button of a day of the month shown; nullptr for another day.
    QToolButton* dayButton(QDate day) const;
    // Its symbol and its accessible name.
    QString dayText(QDate day) const;
    QString dayName(QDate day) const;

    // The day chosen on the calendar, which 练习这一天 plays.
    std::optional<QDate> chosenDay() const { return m_chosen; }
    void chooseDay(QDate day);
    QPushButton* practiceButton() const { return m_practice; }
    QPushButton* shareButton() const { return m_share; }
    // Copies the share text of today to the clipboard.
    void copyShareText();
    QString shareText() const;

    // The symbols of the marks, as the legend shows them.
    static QString markSymbol(DailyDayMark mark);
    static QString markName(DailyDayMark mark);

signals:
    // The player asked to play the day's hand as practice.
    void practiceRequested(QDate day);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fill();
    // The days are one Tab stop: the day the focus last stood on, else the chosen day, else
    // today, else the first of the month; the arrow keys walk the days of the month.
    QDate dayTabStop() const;
    void setDayTabStop(QDate day);
    void moveFocusByDays(QDate from, int days);

    const QDate m_today;
    const bool m_mayPlay;
    std::vector<DailyHandResult> m_results;
    bool m_answered = false;
    bool m_read = false;
    DailyStreaks m_streaks;
    QDate m_month;
    std::optional<QDate> m_chosen;
    QDate m_focusDay;
    std::vector<DailyDayMark> m_marks;

    QLabel* m_current = nullptr;
    QLabel* m_longest = nullptr;
    QLabel* m_monthTitle = nullptr;
    // Six weeks of seven days, Monday first.
    std::array<QToolButton*, 42> m_days{};
    QPushButton* m_practice = nullptr;
    QPushButton* m_share = nullptr;
};
