#pragma once

#include "core/history/MonotonicClock.h"
#include "core/history/TimedRoundRows.h"
#include "core/timed/TimedRound.h"
#include "ui/play/PlayWay.h"

#include <QString>

#include <optional>

class HistoryStore;

// A timed round: as many questions of the chosen level as the player can solve in 1, 3 or 5
// minutes, drawn at random from the level's bank, none twice. A right answer deals the next
// question at once, 下一题 skips one; there are no hints. The round never loads, changes or
// saves the profile's progress or the saved profile and level; it is written to the history
// once it has ended, by the time, by 结束 or by leaving the game, never before.
class TimedWay final : public PlayWay {
public:
    TimedWay(const WayServices& services, HistoryStore& history, const MonotonicClock& clock,
             int level, int minutes);

    bool begin() override;
    QString statusText() const override;
    void bookRightAnswer() override;
    NextBooking bookLeavingQuestion() override;
    QString completeText() const override;
    bool saveAtEnd() override;
    QString endedText() const override;
    bool saveOnLeaving() override;
    bool offersHints() const override { return false; }
    bool dealsAfterRightAnswer() const override { return true; }
    TimedRound* roundClock() override { return &m_round; }
    std::optional<int> keptLevel() const override { return m_keptLevel; }
    void roundEnded() override;

    // The round's result as its window says it: counts, pace, the best and whether it fell.
    QString resultText() const { return m_result; }

private:
    // Ends the clock, gives the player's level back and writes the round; once.
    void finishRound();
    void showCounts();

    WayServices m_game;
    HistoryStore& m_history;
    TimedRound m_round;
    int m_level;
    int m_minutes;
    std::optional<int> m_keptLevel;
    bool m_written = false;
    QString m_result;
};

// The level's name: 初级, 中级, 高级.
QString levelName(int level);
// A people's pace as shown: two decimals, in the interface's locale.
QString paceText(double pace);
// The time left in the status bar, as minutes and seconds: "剩余 2:05", "暂停 0:09".
QString roundTimeText(int secondsLeft, bool paused);
