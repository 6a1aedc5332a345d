/*
 * Each loop starts at the previous card, so hands stay ascending and no multiset repeats.
 */
#include "core/bank/FourCardHands.h"

std::vector<Hand> allFourCardHands() {
    std::vector<Hand> hands;
    for (int a = kLowestCard; a <= kHighestCard; ++a)
        for (int b = a; b <= kHighestCard; ++b)
            for (int c = b; c <= kHighestCard; ++c)
                for (int d = c; d <= kHighestCard; ++d) hands.push_back({a, b, c, d});
    return hands;
}
