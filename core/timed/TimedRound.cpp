/*
 * Keeps a timed round's score and time on a ThinkingStopwatch. start clears everything, and
 * handSolved and handSkipped count only while time remains and the round is open. finish freezes
 * the score, and nextWarning reports each countdown mark as it passes.
 */
#include "core/timed/TimedRound.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <random>

namespace {

constexpr std::array<int, 3> kWarningSeconds = {60, 30, 10};

}  // namespace

double TimedRoundScore::pace() const {
    if (used.count() <= 0) return 0.0;
    // For example, people's medians summing to 90 s, solved in 45000 ms, give 90 / 45 = 2.0.
    return peopleSeconds / (static_cast<double>(used.count()) / 1000.0);
}

bool beatsRound(const TimedRoundScore& round, const TimedRoundScore& best) {
    // The solved count decides first; pace only breaks a tie.
    if (round.solved != best.solved) return round.solved > best.solved;
    return round.pace() > best.pace();
}

TimedRound::TimedRound(const MonotonicClock& clock, std::chrono::minutes length)
    : m_time(clock), m_length(length) {}

void TimedRound::start() {
    m_score = {};
    m_warningsPassed = 0;
    m_finished = false;
    m_time.start();
}

std::chrono::milliseconds TimedRound::remaining() const {
    const std::chrono::milliseconds length = m_length;
    // Clamped at zero, so isTimeUp holds from the moment elapsed time reaches the length.
    return std::max(std::chrono::milliseconds{0}, length - m_time.elapsed());
}

bool TimedRound::handSolved(double peopleMedianSeconds) {
    if (!counts()) return false;
    ++m_score.solved;
    m_score.peopleSeconds += peopleMedianSeconds;
    return true;
}

bool TimedRound::handSkipped() {
    if (!counts()) return false;
    ++m_score.skipped;
    return true;
}

TimedRoundScore TimedRound::finish() {
    if (!m_finished) {
        const std::chrono::milliseconds length = m_length;
        // The stopwatch can run past the length, so it is capped; a 5-minute round stopped at 5:02
        // records 300000 ms.
        m_score.used = std::min(length, m_time.stop());
        m_finished = true;
    }
    return m_score;
}

std::optional<int> TimedRound::nextWarning() {
    const auto lengthSeconds = std::chrono::duration_cast<std::chrono::seconds>(m_length).count();
    std::optional<int> passed;
    // Walks 60, 30 and 10 in order, passing over any mark not shorter than the round. In a
    // 1-minute round, 60 is skipped and 30 is reported once 30 s or less remain. When several
    // marks pass between calls, only the last is returned.
    while (m_warningsPassed < kWarningSeconds.size()) {
        const int seconds = kWarningSeconds[m_warningsPassed];
        if (seconds < lengthSeconds && remaining() > std::chrono::seconds(seconds)) break;
        if (seconds < lengthSeconds) passed = seconds;
        ++m_warningsPassed;
    }
    // After finish, the marks still advance but none is reported.
    return m_finished ? std::nullopt : passed;
}

std::vector<int> timedRoundOrder(int levelSize, std::uint64_t seed) {
    // A negative size gives an empty order.
    std::vector<int> order(static_cast<std::size_t>(std::max(0, levelSize)));
    std::iota(order.begin(), order.end(), 0);
    std::mt19937_64 generator(seed);
    std::shuffle(order.begin(), order.end(), generator);
    return order;
}
