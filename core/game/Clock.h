#pragma once

#include <cstdint>

// The calendar time that seeds every draw; tests hand in their own to fix the seconds.
class Clock {
public:
    virtual ~Clock() = default;
    // Seconds since the epoch, low 32 bits.
    virtual std::uint32_t calendarSeconds() = 0;
};
