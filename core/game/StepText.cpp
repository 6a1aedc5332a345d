/*
 * Turns exact fractions into the texts shown in rows and formulas: a value, a whole step, an
 * operator. An operand prints as its bare numerator when the denominator is 1, else as num/den.
 */
#include "core/game/StepText.h"

namespace {

// Each format must take exactly the ints passed: one for a whole number, the numerator and then
// the denominator for a fraction.
QString operandText(Fraction value, const char* whole, const char* fraction) {
    return value.den == 1 ? QString::asprintf(whole, value.num)
                          : QString::asprintf(fraction, value.num, value.den);
}

}  // namespace

QString FormatValue(Fraction value) {
    return operandText(value, "%d", "%d/%d");
}

QString FormatStepText(Fraction first, char op, Fraction second, int divisionSign) {
    // Single blanks on the operands plus the sign's own blanks give two on each side: 3, '/', 1/4
    // gives "3  ÷  1/4".
    if (divisionSign == 1 && (op == '*' || op == '/')) {
        return operandText(first, "%d ", "%d/%d ") +
               (op == '*' ? kTimesSignText : kDivideSignText) +
               operandText(second, " %d", " %d/%d");
    }
    // Otherwise each of the four whole-or-fraction cases writes the operator character itself,
    // with two blanks on either side: 8, '-', 5 gives "8  -  5".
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
        // Any other operator gives an empty string.
        default:
            return QString();
    }
}
