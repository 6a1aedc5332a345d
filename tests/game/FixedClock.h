#pragma once

#include <cstdint>

#include "core/game/Clock.h"

// Holds the calendar seconds a test chooses and installs itself as the game clock while it
// lives.
class FixedClock final : public Clock {
public:
    explicit FixedClock(std::uint32_t seconds) : m_seconds(seconds) { setGameClock(this); }
    ~FixedClock() override { setGameClock(nullptr); }
    FixedClock(const FixedClock&) = delete;
    FixedClock& operator=(const FixedClock&) = delete;

    void set(std::uint32_t seconds) { m_seconds = seconds; }
    std::uint32_t calendarSeconds() override { return m_seconds; }

private:
    std::uint32_t m_seconds;
};
