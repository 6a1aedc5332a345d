#include "core/solver/Arrangements.h"

#include <cstddef>
#include <utility>

namespace {

void Arrange(Hand& current, int k, std::array<Hand, 24>& rows, std::size_t& count) {
    if (k == 3) {
        rows[count++] = current;
        return;
    }
    for (int r = k; r <= 3; ++r) {
        std::swap(current[k], current[r]);
        Arrange(current, k + 1, rows, count);
        std::swap(current[k], current[r]);
    }
}

}  // namespace

std::array<Hand, 24> ArrangeNumbers(const Hand& numbers) {
    std::array<Hand, 24> rows{};
    Hand current = numbers;
    std::size_t count = 0;
    Arrange(current, 0, rows, count);
    return rows;
}

std::array<OperatorTriple, 64> OperatorTriples() {
    std::array<OperatorTriple, 64> triples{};
    for (int s = 0; s < 64; ++s) {
        triples[s] = {kOperatorAlphabet[s / 16], kOperatorAlphabet[s / 4 % 4],
                      kOperatorAlphabet[s % 4]};
    }
    return triples;
}
