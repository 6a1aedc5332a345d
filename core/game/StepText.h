#pragma once

#include "core/state/Fraction.h"

#include <QString>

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
