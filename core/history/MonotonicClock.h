#pragma once

#include <chrono>

// A clock that only moves forward, for measuring thinking time; tests drive their own.
class MonotonicClock {
public:
    virtual ~MonotonicClock() = default;
    virtual std::chrono::milliseconds now() const = 0;
};
