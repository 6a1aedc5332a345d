#include "core/solver/PlayedSteps.h"

bool usesEveryOperandOnce(const PlayedSteps& steps) {
    std::array<int, 6> taken{};
    for (int k = 0; k < 3; ++k) {
        for (int operand : {steps[k].first, steps[k].second}) {
            // Step k can take the cards and the results of the steps before it.
            if (operand < 0 || operand >= kStepOneResult + k) return false;
            if (++taken[operand] > 1) return false;
        }
    }
    return taken[kStepOneResult] == 1 && taken[kStepTwoResult] == 1;
}
