#pragma once

#include <cstdint>

// The calendar time that seeds every draw. Tests install their own to fix the seconds.
class Clock {
public:
    virtual ~Clock() = default;
    // Seconds since the epoch, low 32 bits.
    virtual std::uint32_t calendarSeconds() = 0;
};

// The clock the draw reads: the system clock unless another one is installed.
Clock& gameClock();
// Installs a clock owned by the caller; nullptr goes back to the system clock.
void setGameClock(Clock* clock);
