/*
 * Reads the C library's calendar time in seconds, narrowed to an unsigned 32-bit count.
 */
#include "core/game/SystemClock.h"

#include <ctime>

std::uint32_t SystemClock::calendarSeconds() {
    return static_cast<std::uint32_t>(std::time(nullptr));
}
