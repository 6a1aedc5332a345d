#pragma once

#include "core/daily/DailyHand.h"
#include "core/history/DailyResults.h"
#include "ui/play/PlayWay.h"

#include <QDate>

#include <optional>
#include <string>
#include <vector>

// The hand of the day: the four cards every copy of the game deals on the date, played once
// as a question of a challenge (steps, undo, hints, the thinking clock). Its question goes
// into the history marked with its date, and the day's first one is the profile's result of
// that day; the streaks follow from those results. A past day is played as practice, which
// no result or streak counts. It never loads, changes or saves the profile's progress, the
// status or the leaderboard's figures.
class DailyWay final : public PlayWay {
public:
    // The day whose hand is played; today, the player's local date now; the profile's day
    // results as the history gave them before the round.
    DailyWay(const WayServices& services, QDate day, QDate today,
             std::vector<DailyHandResult> results)
        : m_game(services), m_day(day), m_today(today), m_results(std::move(results)) {}

    bool begin() override;
    QString statusText() const override;
    void deal(ChallengeState& s, Clock& clock) override;
    void bookRightAnswer() override { m_solvedNow = true; }
    QString rightAnswerNews() const override;
    void markRecord(HistoryRecord& record) const override;
    NextBooking bookLeavingQuestion() override;
    QString completeText() const override;
    bool saveAtEnd() override { return true; }
    QString endedText() const override;
    bool saveOnLeaving() override { return true; }

    // A past day's hand, played as practice.
    bool isPractice() const { return m_day != m_today; }
    // The streak once the hand was solved now, counting today.
    int streakWithToday() const;

private:
    // The day's first result, when the profile played this day's hand before this round.
    std::optional<DailyHandResult> firstResult() const;
    QString alreadyPlayedText(const DailyHandResult& first) const;

    WayServices m_game;
    QDate m_day;
    QDate m_today;
    std::vector<DailyHandResult> m_results;
    DailyHand m_hand;
    std::string m_questionText;
    int m_handLevel = 0;
    bool m_solvedNow = false;
};
