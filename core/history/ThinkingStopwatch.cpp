/*
 * Adds each stretch of time to m_counted only if it counted, and restarts m_since at every start,
 * stop, pause and resume.
 */
#include "core/history/ThinkingStopwatch.h"

void ThinkingStopwatch::settle() {
    const std::chrono::milliseconds now = m_clock.now();
    if (counting()) m_counted += now - m_since;
    m_since = now;
}

void ThinkingStopwatch::start() {
    m_counted = std::chrono::milliseconds{0};
    m_since = m_clock.now();
    m_running = true;
}

std::chrono::milliseconds ThinkingStopwatch::stop() {
    settle();
    m_running = false;
    return m_counted;
}

// Settling before the reason changes charges the time up to now under the old state. Started at 0,
// paused at 5 s, resumed at 8 s and stopped at 10 s gives 7 s.
void ThinkingStopwatch::pause(PauseReason reason) {
    settle();
    m_reasons |= static_cast<unsigned>(reason);
}

void ThinkingStopwatch::resume(PauseReason reason) {
    settle();
    m_reasons &= ~static_cast<unsigned>(reason);
}

std::chrono::milliseconds ThinkingStopwatch::elapsed() const {
    if (!counting()) return m_counted;
    return m_counted + (m_clock.now() - m_since);
}
