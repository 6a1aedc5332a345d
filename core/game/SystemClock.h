#pragma once

#include "core/game/Clock.h"

// The system's calendar time.
class SystemClock final : public Clock {
public:
    std::uint32_t calendarSeconds() override;
};
