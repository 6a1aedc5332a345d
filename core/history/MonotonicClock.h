#pragma once

#include <chrono>

// A clock that only moves forward, for measuring thinking time; tests drive their own.
class MonotonicClock {
public:
    virtual ~MonotonicClock() = default;
    virtual std::chrono::milliseconds now() const = 0;
};

// The system's steady clock, unaffected by changes of the calendar time.
class SteadyMonotonicClock final : public MonotonicClock {
public:
    std::chrono::milliseconds now() const override {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::steady_clock::now().time_since_epoch());
    }
};
