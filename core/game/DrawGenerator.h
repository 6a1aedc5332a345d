#pragma once

#include <cstdint>

// The draw's pseudo-random numbers: a 32-bit linear congruential generator giving values
// 0..32767. Deals depend on this exact sequence, so it is ours rather than the C library's.
class DrawGenerator {
public:
    explicit DrawGenerator(std::uint32_t seed) : m_state(seed) {}

    int next();

private:
    std::uint32_t m_state;
};
