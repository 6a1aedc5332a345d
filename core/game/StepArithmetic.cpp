/*
 * Does exact fraction arithmetic for the steps and formats operands, steps and operators as text.
 * Sums, differences, products and quotients are computed in 64 bits and reduced before being
 * narrowed to a Fraction. A division by zero or a result that does not fit gives nullopt.
 * CompleteStep ties these together on the ChallengeState.
 */
#include "core/game/StepArithmetic.h"

#include <limits>
#include <utility>

namespace {

using Wide = std::int64_t;

// Euclid's algorithm on values ordered so that a >= b; both must be positive. For example, 12 and
// 18 swap to 18 and 12, give remainder 6, then 12 % 6 = 0 returns 6.
Wide wideGcd(Wide a, Wide b) {
    if (a < b) std::swap(a, b);
    for (;;) {
        const Wide r = a % b;
        if (r == 0) return b;
        a = b;
        b = r;
    }
}

// num/den (den > 0) in lowest terms, if it fits a Fraction. Every operand magnitude is at
// most 2^31, so products of two stay below 2^62 and the negation below cannot overflow.
std::optional<Fraction> narrowed(Wide num, Wide den) {
    const Wide sign = num < 0 ? -1 : 1;
    num *= sign;
    // A zero numerator returns 0/1 early, which also keeps a zero out of wideGcd.
    if (num == 0) return Fraction{0, 1};
    const Wide g = wideGcd(num, den);
    num = sign * (num / g);
    den /= g;
    if (num < std::numeric_limits<std::int32_t>::min() ||
        num > std::numeric_limits<std::int32_t>::max() ||
        den > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return Fraction{static_cast<std::int32_t>(num), static_cast<std::int32_t>(den)};
}

std::optional<Fraction> addOrSubtract(Fraction x, Fraction y, Wide ySign) {
    // Each term is a quotient below 2^31 times a numerator of at most 2^31: the sum of the
    // two stays below 2^63.
    const Wide l = Wide{x.den} / wideGcd(x.den, y.den) * y.den;
    return narrowed((l / x.den) * x.num + ySign * (l / y.den) * y.num, l);
}

}  // namespace

std::int32_t Gcd(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(wideGcd(a, b));
}

Fraction ReduceFraction(std::int32_t num, std::int32_t den) {
    // Reducing never makes a value larger, so it always fits again.
    return *narrowed(num, den);
}

std::optional<Fraction> CombineOperands(Fraction first, char op, Fraction second) {
    const Wide a = first.num;
    const Wide c = second.num;
    switch (op) {
        case '+':
            // A zero operand returns the other one as it was, without reducing it again.
            if (a == 0) return second;
            if (c == 0) return first;
            return addOrSubtract(first, second, 1);
        case '-':
            // 0 - c/d is the negation of the second operand.
            if (a == 0) return narrowed(-c, second.den);
            if (c == 0) return first;
            return addOrSubtract(first, second, -1);
        case '*':
            if (a == 0 || c == 0) return Fraction{0, 1};
            return narrowed(a * c, Wide{first.den} * second.den);
        case '/': {
            if (c == 0) return std::nullopt;
            if (a == 0) return Fraction{0, 1};
            // The divisor's sign moves to the numerator so that the denominator stays positive.
            // For example, 1/2 / (-3/4) gives -4/6, which reduces to -2/3.
            const Wide cSign = c < 0 ? -1 : 1;
            return narrowed(cSign * a * second.den, Wide{first.den} * (cSign * c));
        }
        default:
            return std::nullopt;
    }
}

namespace {

QString operandText(Fraction value, const char* whole, const char* fraction) {
    return value.den == 1 ? QString::asprintf(whole, value.num)
                          : QString::asprintf(fraction, value.num, value.den);
}

}  // namespace

QString FormatValue(Fraction value) {
    return operandText(value, "%d", "%d/%d");
}

QString FormatStepText(Fraction first, char op, Fraction second, int divisionSign) {
    // With divisionSign 1, the sign texts stand for multiply and divide with single blanks around
    // them. Otherwise the operator character sits between double blanks: for example, 3/4 plus 2
    // gives "3/4  +  2".
    if (divisionSign == 1 && (op == '*' || op == '/')) {
        return operandText(first, "%d ", "%d/%d ") +
               (op == '*' ? kTimesSignText : kDivideSignText) +
               operandText(second, " %d", " %d/%d");
    }
    const bool firstWhole = first.den == 1;
    const bool secondWhole = second.den == 1;
    if (firstWhole && secondWhole)
        return QString::asprintf("%d  %c  %d", first.num, op, second.num);
    if (firstWhole)
        return QString::asprintf("%d  %c  %d/%d", first.num, op, second.num, second.den);
    if (secondWhole)
        return QString::asprintf("%d/%d  %c  %d", first.num, first.den, op, second.num);
    return QString::asprintf("%d/%d  %c  %d/%d", first.num, first.den, op, second.num, second.den);
}

QString OperatorText(char op, int divisionSign) {
    switch (op) {
        case '+':
            return QStringLiteral(" + ");
        case '-':
            return QStringLiteral(" - ");
        case '*':
            return divisionSign == 1 ? kTimesSignText : QStringLiteral(" * ");
        case '/':
            return divisionSign == 1 ? kDivideSignText : QStringLiteral(" / ");
        default:
            return QString();
    }
}

bool CompleteStep(ChallengeState& s) {
    s.stepText = FormatStepText(s.firstOperand, s.currentOp, s.secondOperand, s.divisionSign);
    const std::optional<Fraction> result =
        CombineOperands(s.firstOperand, s.currentOp, s.secondOperand);
    if (!result) return false;
    s.stepResult = *result;
    s.resultText = FormatValue(*result);
    return true;
}
