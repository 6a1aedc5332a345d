#pragma once

#include "core/history/MonotonicClock.h"

#include <chrono>

// Why the thinking time may stand still. Each reason is held and released on its own, so a
// menu closing while the window is still minimised does not restart the time.
enum class PauseReason : unsigned {
    WindowInactive = 1u << 0,
    WindowMinimised = 1u << 1,
    ModalDialog = 1u << 2,
    MenuOpen = 1u << 3,
    NotInForeground = 1u << 4,
};

// The thinking time of the question on the table: from the deal to the answer, without the
// time during which any pause reason held. Pausing for a reason already held, or resuming
// one not held, changes nothing. Reasons outlive start and stop: they describe the window,
// not the question.
class ThinkingStopwatch {
public:
    explicit ThinkingStopwatch(const MonotonicClock& clock) : m_clock(clock) {}

    // At the deal: the time starts again from zero.
    void start();
    // At the answer (or when the question leaves the table): the time stands from now on;
    // returns it.
    std::chrono::milliseconds stop();
    void pause(PauseReason reason);
    void resume(PauseReason reason);

    std::chrono::milliseconds elapsed() const;
    // Started and not yet stopped.
    bool isRunning() const { return m_running; }
    // Some reason holds the time still.
    bool isPaused() const { return m_reasons != 0; }

private:
    bool counting() const { return m_running && m_reasons == 0; }
    // Adds the time since the last bookkeeping when it counted.
    void settle();

    const MonotonicClock& m_clock;
    std::chrono::milliseconds m_counted{0};
    std::chrono::milliseconds m_since{0};
    bool m_running = false;
    unsigned m_reasons = 0;
};
