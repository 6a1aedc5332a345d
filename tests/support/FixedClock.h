#pragma once

#include "core/game/Clock.h"

#include <cstdint>

// A calendar that stands still at the given second, so every draw starts from the same
// random value.
class FixedClock : public Clock {
public:
    explicit FixedClock(std::uint32_t seconds) : m_seconds(seconds) {}

    std::uint32_t calendarSeconds() override { return m_seconds; }
    void set(std::uint32_t seconds) { m_seconds = seconds; }

private:
    std::uint32_t m_seconds;
};
