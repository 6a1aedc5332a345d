#pragma once

#include "core/history/MonotonicClock.h"

// The system's steady clock, unaffected by changes of the calendar time.
class SteadyMonotonicClock final : public MonotonicClock {
public:
    std::chrono::milliseconds now() const override;
};
