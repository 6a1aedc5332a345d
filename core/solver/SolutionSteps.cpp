#include "core/solver/SolutionSteps.h"

#include "core/solver/ExactSteps.h"

#include <optional>

namespace {

struct Operand {
    int id;
    Quotient value;
};

// The six steps that combine two operands: '+' and '*' once, '-' and '/' both ways. Calls
// visit(step, result) for each that does not divide by zero.
template <typename Visit>
void forEachStep(const Operand& x, const Operand& y, Visit&& visit) {
    const struct {
        const Operand& first;
        char op;
        const Operand& second;
    } steps[] = {{x, '+', y}, {x, '-', y}, {y, '-', x}, {x, '*', y}, {x, '/', y}, {y, '/', x}};
    for (const auto& s : steps) {
        const std::optional<Quotient> result =
            combineQuotients(s.first.value, s.op, s.second.value);
        if (result) visit(PlayedStep{s.first.id, s.op, s.second.id}, *result);
    }
}

}  // namespace

std::vector<PlayedSteps> allSolutionSteps(const Hand& hand) {
    std::vector<PlayedSteps> solutions;
    const auto finish = [&](const PlayedStep& one, const PlayedStep& two, const Operand& x,
                            const Operand& y) {
        forEachStep(x, y, [&](const PlayedStep& three, const Quotient& value) {
            if (value.isTwentyFour()) solutions.push_back({one, two, three});
        });
    };
    for (int i = 0; i < 4; ++i) {
        for (int j = i + 1; j < 4; ++j) {
            int rest[2];
            int n = 0;
            for (int k = 0; k < 4; ++k) {
                if (k != i && k != j) rest[n++] = k;
            }
            const Operand a{i, {hand[i], 1}}, b{j, {hand[j], 1}};
            const Operand c{rest[0], {hand[rest[0]], 1}}, d{rest[1], {hand[rest[1]], 1}};
            forEachStep(a, b, [&](const PlayedStep& one, const Quotient& v1) {
                const Operand r1{kStepOneResult, v1};
                // Step two takes the first result with one of the cards left ...
                for (const std::pair<Operand, Operand>& cards :
                     {std::pair{c, d}, std::pair{d, c}}) {
                    forEachStep(r1, cards.first, [&](const PlayedStep& two, const Quotient& v2) {
                        finish(one, two, Operand{kStepTwoResult, v2}, cards.second);
                    });
                }
                // ... or the two cards left, and step three joins both results.
                forEachStep(c, d, [&](const PlayedStep& two, const Quotient& v2) {
                    finish(one, two, r1, Operand{kStepTwoResult, v2});
                });
            });
        }
    }
    return solutions;
}
