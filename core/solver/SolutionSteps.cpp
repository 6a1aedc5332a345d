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
void ForEachStep(const Operand& x, const Operand& y, Visit&& visit) {
    const struct {
        const Operand& first;
        char op;
        const Operand& second;
    } steps[] = {{x, '+', y}, {x, '-', y}, {y, '-', x}, {x, '*', y}, {x, '/', y}, {y, '/', x}};
    for (const auto& s : steps) {
        const std::optional<Quotient> result =
            CombineQuotients(s.first.value, s.op, s.second.value);
        if (result) visit(PlayedStep{s.first.id, s.op, s.second.id}, *result);
    }
}

}  // namespace

std::vector<PlayedSteps> AllSolutionSteps(const Hand& hand) {
    std::vector<PlayedSteps> solutions;
    const auto finish = [&](const PlayedStep& one, const PlayedStep& two, const Operand& x,
                            const Operand& y) {
        ForEachStep(x, y, [&](const PlayedStep& three, const Quotient& value) {
            if (value.IsTwentyFour()) solutions.push_back({one, two, three});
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
            ForEachStep(a, b, [&](const PlayedStep& one, const Quotient& v1) {
                const Operand r1{kStepOneResult, v1};
                // Step two takes the first result with one of the cards left ...
                for (const auto& [card, last] : {std::pair{c, d}, std::pair{d, c}}) {
                    ForEachStep(r1, card, [&](const PlayedStep& two, const Quotient& v2) {
                        finish(one, two, Operand{kStepTwoResult, v2}, last);
                    });
                }
                // ... or the two cards left, and step three joins both results.
                ForEachStep(c, d, [&](const PlayedStep& two, const Quotient& v2) {
                    finish(one, two, r1, Operand{kStepTwoResult, v2});
                });
            });
        }
    }
    return solutions;
}
