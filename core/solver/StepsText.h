#pragma once

#include "core/solver/Arrangements.h"
#include "core/solver/PlayedSteps.h"

#include <optional>
#include <string>
#include <string_view>

// The steps a solver text describes over the hand: each number takes the first card of its
// value not yet taken, each operator becomes a step in the order the text's evaluation applies
// it. nullopt when the numbers are not the hand's four values.
std::optional<PlayedSteps> stepsFromText(const Hand& hand, std::string_view text);

// The steps written as a solver text: "*" and "/" for times and divided by, no blanks, and
// parentheses only where the order of evaluation needs them, e.g. "(1+3)*(2+4)".
std::string textFromSteps(const Hand& hand, const PlayedSteps& steps);
