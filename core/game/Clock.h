#pragma once

#include <QDate>

#include <cstdint>
#include <ctime>

// The calendar time that seeds every draw; tests hand in their own to fix the seconds.
class Clock {
public:
    virtual ~Clock() = default;
    // Seconds since the epoch, low 32 bits.
    virtual std::uint32_t calendarSeconds() = 0;
    // The local calendar date, whose hand of the day is dealt.
    virtual QDate localDate() { return QDate::currentDate(); }
};

// The system's calendar time.
class SystemClock final : public Clock {
public:
    std::uint32_t calendarSeconds() override {
        return static_cast<std::uint32_t>(std::time(nullptr));
    }
};
