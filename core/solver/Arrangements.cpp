/*
 * Lists the 24 orderings of a hand and the 64 operator triples, in the fixed order the solvers
 * enumerate candidates.
 */
#include "core/solver/Arrangements.h"

#include <cstddef>
#include <utility>

namespace {

void arrange(Hand& current, int k, std::array<Hand, 24>& rows, std::size_t& count) {
    if (k == 3) {
        rows[count++] = current;
        return;
    }
    // Each swap is undone after the recursion, so every branch starts from the same order; 4*3*2
    // choices give 24 rows.
    for (int r = k; r <= 3; ++r) {
        std::swap(current[k], current[r]);
        arrange(current, k + 1, rows, count);
        std::swap(current[k], current[r]);
    }
}

}  // namespace

std::array<Hand, 24> arrangeNumbers(const Hand& numbers) {
    std::array<Hand, 24> rows{};
    Hand current = numbers;
    std::size_t count = 0;
    arrange(current, 0, rows, count);
    return rows;
}

std::array<OperatorTriple, 64> operatorTriples() {
    std::array<OperatorTriple, 64> triples{};
    for (int s = 0; s < 64; ++s) {
        triples[s] = {kOperatorAlphabet[s / 16], kOperatorAlphabet[s / 4 % 4],
                      kOperatorAlphabet[s % 4]};
    }
    return triples;
}
