#pragma once

// The draw of the next question: the generator whose exact sequence the deals rely on, the
// entry a random value takes, and the drawn question's label.

#include "core/game/Clock.h"
#include "core/state/ChallengeState.h"

#include <QString>

#include <array>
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

// The entry of a working list of n + 1 entries that a draw takes for the random value r
// (0..32767): i = r * n / 32768, then entry i + drawOffset if that is still in the list,
// else entry i.
int drawnEntryIndex(int r, int n, int drawOffset);

// Draws the next question of the level from levelList[level] (an empty list changes nothing):
// raises drawOffset by 10, seeds a fresh generator from the clock, sets questionText, the
// level's pool position and card[0..3], and removes every entry equal to the drawn text.
void DrawQuestion(ChallengeState& s, int level, Clock& clock);

// "    %d-%d-%d-%d:    " with a blank in front of every number below 10, so each number
// takes two characters: cards 3, 8, 12, 5 give "     3- 8-12- 5:    ". A translation's label
// has the numbers apart by blanks, each below 10 after a figure space (U+2007), so that they
// stand in columns in a proportional face too.
QString questionLabelFor(const std::array<int, 4>& card);
