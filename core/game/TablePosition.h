#pragma once

#include "core/state/Fraction.h"

#include <optional>
#include <vector>

// What the table still offers in a question: the values free to choose (cards not yet used and
// results of completed steps not yet used, in button order) and the step being built, whose
// first operand and operator cannot be taken back except by undoing them.
struct TablePosition {
    std::vector<Fraction> freeValues;
    std::optional<Fraction> chosenFirst;  // the first operand of the step being built
    char chosenOp = 0;                    // its operator once chosen, else 0
};
