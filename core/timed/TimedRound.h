#pragma once

#include "core/history/MonotonicClock.h"
#include "core/history/ThinkingStopwatch.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

// What a timed round comes to.
struct TimedRoundScore {
    int solved = 0;
    int skipped = 0;
    double peopleSeconds = 0.0;  // the people's median times of the hands solved, summed
    std::chrono::milliseconds used{0};

    // The people's pace: how many times faster than people's median the hands were solved,
    // the people's seconds over the seconds used; 0 before any time was used.
    double pace() const;
};

// A round beats a best with more hands solved, or as many at a higher pace.
bool beatsRound(const TimedRoundScore& round, const TimedRoundScore& best);

// The clock and the count of one timed round. The time runs on a monotonic clock, so a
// suspended machine or a changed calendar time neither adds nor takes away any; it stands
// still while any pause reason holds. Once the time is up, nothing more counts.
class TimedRound {
public:
    TimedRound(const MonotonicClock& clock, std::chrono::minutes length);

    void start();
    void pause(PauseReason reason) { m_time.pause(reason); }
    void resume(PauseReason reason) { m_time.resume(reason); }
    bool isPaused() const { return m_time.isPaused(); }

    std::chrono::minutes length() const { return m_length; }
    std::chrono::milliseconds remaining() const;
    bool isTimeUp() const { return remaining().count() == 0; }
    bool isFinished() const { return m_finished; }

    // A right answer; false, and nothing counted, once the time is up or the round is over.
    bool handSolved(double peopleMedianSeconds);
    // 下一题 on an unsolved hand; false once the time is up or the round is over.
    bool handSkipped();
    // Ends the round with the time up, 结束 or the window closing: a hand still on the table
    // counts as unsolved. The score stays as it was from then on.
    TimedRoundScore finish();
    const TimedRoundScore& score() const { return m_score; }

    // The seconds left at the latest warning passed since the last call (60, 30 or 10, each
    // shorter than the round), for telling the player; nothing when none was passed.
    std::optional<int> nextWarning();

private:
    bool counts() const { return !m_finished && !isTimeUp(); }

    ThinkingStopwatch m_time;
    std::chrono::minutes m_length;
    TimedRoundScore m_score;
    std::size_t m_warningsPassed = 0;
    bool m_finished = false;
};

// The order in which a round deals a level's questions: every position of the level once, in
// an order drawn from the seed.
std::vector<int> timedRoundOrder(int levelSize, std::uint64_t seed);
