#pragma once

#include "core/game/Clock.h"

#include <QDate>

#include <cstdint>

// A calendar that stands still at the given second, so every draw starts from the same
// random value; its local date is the one set, or else the real one.
class FixedClock : public Clock {
public:
    explicit FixedClock(std::uint32_t seconds) : m_seconds(seconds) {}

    std::uint32_t calendarSeconds() override { return m_seconds; }
    void set(std::uint32_t seconds) { m_seconds = seconds; }
    QDate localDate() override { return m_date.isValid() ? m_date : QDate::currentDate(); }
    void setDate(QDate date) { m_date = date; }

private:
    std::uint32_t m_seconds;
    QDate m_date;
};
