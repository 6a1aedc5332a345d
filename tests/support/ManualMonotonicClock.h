#pragma once

#include "core/history/MonotonicClock.h"

#include <chrono>

// A monotonic clock that moves only when the test advances it.
class ManualMonotonicClock : public MonotonicClock {
public:
    std::chrono::milliseconds now() const override { return m_now; }
    void advance(std::chrono::milliseconds by) { m_now += by; }

private:
    std::chrono::milliseconds m_now{1'000'000};
};
