/*
 * Finds how people fared on a hand: rowByHand builds, once on first use, an index from each table
 * hand's sorted base-14 key to its row, and humanFiguresFor sorts the asked cards the same way
 * before looking them up.
 */
#include "core/history/HumanFigures.h"

#include "core/history/HumanFigureRows.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

constexpr int kLowestCard = 1;
constexpr int kHighestCard = 13;
// Base 14 gives each card 1 to 13 one digit: 13,13,13,13 keys to 38415, the last slot of 14^4.
constexpr int kCardSpan = kHighestCard + 1;
constexpr std::int16_t kNoRow = -1;

// A sorted hand as one number in base 14, the index into the lookup below.
int handKey(const std::array<int, 4>& sorted) {
    int key = 0;
    for (int card : sorted) key = key * kCardSpan + card;
    return key;
}

const std::vector<std::int16_t>& rowByHand() {
    static const std::vector<std::int16_t> index = [] {
        // Row numbers up to 1361 fit in int16, keeping the 38416 slots small.
        std::vector<std::int16_t> rows(kCardSpan * kCardSpan * kCardSpan * kCardSpan, kNoRow);
        for (int i = 0; i < kHumanFigureRowCount; ++i) {
            std::array<int, 4> cards = kHumanFigureRows[static_cast<std::size_t>(i)].cards;
            std::sort(cards.begin(), cards.end());
            rows[static_cast<std::size_t>(handKey(cards))] = static_cast<std::int16_t>(i);
        }
        return rows;
    }();
    return index;
}

}  // namespace

std::optional<HumanFigures> humanFiguresFor(std::array<int, 4> cards) {
    // Checked before keying, so no key falls outside the index.
    if (std::any_of(cards.begin(), cards.end(),
                    [](int card) { return card < kLowestCard || card > kHighestCard; }))
        return std::nullopt;
    std::sort(cards.begin(), cards.end());
    const std::int16_t row = rowByHand()[static_cast<std::size_t>(handKey(cards))];
    if (row == kNoRow) return std::nullopt;
    const HumanFigureRow& figures = kHumanFigureRows[static_cast<std::size_t>(row)];
    // Row 0 is rank 1; the percent becomes a rate from 0 to 1.
    return HumanFigures{row + 1, figures.medianSeconds, figures.solvedPercent / 100.0};
}
