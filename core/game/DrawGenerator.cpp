/*
 * Advances the generator's 32-bit state and returns bits 16 to 30 of it.
 */
#include "core/game/DrawGenerator.h"

int DrawGenerator::next() {
    m_state = m_state * 214013u + 2531011u;
    return static_cast<int>((m_state >> 16) & 32767u);
}
