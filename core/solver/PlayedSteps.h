#pragma once

#include <array>

// Operands are numbered as the table numbers them: 0 to 3 the four cards in dealt order, 4 the
// result of step one, 5 the result of step two.
inline constexpr int kStepOneResult = 4;
inline constexpr int kStepTwoResult = 5;

// One step of play: first op second, with op one of '+', '-', '*', '/'.
struct PlayedStep {
    int first = 0;
    char op = '+';
    int second = 0;

    friend bool operator==(const PlayedStep&, const PlayedStep&) = default;
};

// Three steps that together use every card once and each earlier result once.
using PlayedSteps = std::array<PlayedStep, 3>;

// Whether step k only takes cards and results of steps before k, and every card and both
// intermediate results are taken exactly once.
bool usesEveryOperandOnce(const PlayedSteps& steps);
