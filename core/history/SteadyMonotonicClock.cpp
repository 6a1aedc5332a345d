/*
 * Reports the steady clock's time since its own epoch in whole milliseconds, truncated.
 */
#include "core/history/SteadyMonotonicClock.h"

std::chrono::milliseconds SteadyMonotonicClock::now() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
}
