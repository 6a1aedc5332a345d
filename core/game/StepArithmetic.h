#pragma once

// Exact fractions and the texts of a step: the arithmetic of play, the values and steps as
// their rows show them, and completing a step.

#include "core/state/ChallengeState.h"
#include "core/state/Fraction.h"

#include <QString>

#include <cstdint>
#include <optional>

// Greatest common divisor of two positive numbers; callers never pass zero.
std::int32_t Gcd(std::int32_t a, std::int32_t b);

// A freshly computed numerator of any sign over a positive denominator, in lowest terms with
// the sign in the numerator; zero becomes 0/1.
Fraction ReduceFraction(std::int32_t num, std::int32_t den);

// The exact result of first op second for op '+', '-', '*' or '/'; nullopt when dividing by
// zero (or for an operator the game does not have). The work is done in 64 bits and reduced
// before it is narrowed, so a result that fits a Fraction always comes out exact. A result
// that does not fit (never reached from cards of 1 to 13 in three steps) is nullopt as well:
// never a wrapped-around value.
std::optional<Fraction> CombineOperands(Fraction first, char op, Fraction second);

// The signs of the "÷" setting, one blank on either side.
inline const QString kTimesSignText = QStringLiteral(" × ");
inline const QString kDivideSignText = QStringLiteral(" ÷ ");

// "3", "-3/4": the numerator carries the sign, no denominator when it is 1.
QString FormatValue(Fraction value);

// A whole step as shown in its row: operand, two blanks, sign, two blanks, operand, each
// operand with its own denominator. divisionSign 1 writes '*' and '/' as × and ÷.
QString FormatStepText(Fraction first, char op, Fraction second, int divisionSign);

// The operator as the formula writes it for steps 2 and 3, with one blank on either side.
QString OperatorText(char op, int divisionSign);

// Completes the step being built from firstOperand, currentOp and secondOperand: stepText is
// written from the operands as chosen, then stepResult and resultText from the exact result.
// Returns false on a division by zero; then stepResult and resultText are left as they were
// and the caller shows its message and resets the question.
bool CompleteStep(ChallengeState& s);
