/*
 * Supplies the game's clock: the system clock unless setGameClock installed another, which is not
 * owned here; passing nullptr restores the system clock.
 */
#include "core/game/Clock.h"

#include <ctime>

namespace {

class SystemClock final : public Clock {
public:
    std::uint32_t calendarSeconds() override {
        return static_cast<std::uint32_t>(std::time(nullptr));
    }
};

SystemClock systemClock;
Clock* installedClock = nullptr;

}  // namespace

Clock& gameClock() {
    return installedClock ? *installedClock : systemClock;
}

void setGameClock(Clock* clock) {
    installedClock = clock;
}
