/*
 * Checks the exact fraction arithmetic behind one step of the game. CompleteStep reads the
 * operands, the operator and the division-sign setting from a ChallengeState. It always writes the
 * step's text, and when the step can be computed it also writes the reduced result and its text. A
 * table of cases covers signs, zeros, fractions and both sign settings. Further tests pin down Gcd
 * and ReduceFraction, the overflow behaviour of CombineOperands, the spacing of OperatorText and
 * the Unicode times and division characters of FormatStepText.
 */
#include "core/game/StepArithmetic.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// The denominator defaults to 1, so f(5) is the whole number 5. Expected values are written in
// lowest terms with the sign on the numerator, the form ReduceFraction gives.
constexpr Fraction f(int num, int den = 1) {
    return Fraction{num, den};
}

// divisionSign 1 writes × and ÷, and 0 writes * and /, as the rows show. Step text has two blanks
// on each side of the operator. resultText is empty where result is nullopt. For example, -1/6 +
// 1/4 is -2/12 + 3/12, which is 1/12.
struct StepCase {
    Fraction first;
    char op;
    Fraction second;
    int divisionSign;
    const char* stepText;
    std::optional<Fraction> result;
    const char* resultText;
};

// Every step is written from its operands as chosen and computed exactly; only a zero
// divisor fails.
const StepCase kStepCases[] = {
    {f(1, 2), '+', f(1, 3), 1, "1/2  +  1/3", f(5, 6), "5/6"},
    {f(2, 3), '+', f(1, 3), 1, "2/3  +  1/3", f(1), "1"},
    {f(4), '-', f(7), 1, "4  -  7", f(-3), "-3"},
    {f(5), '-', f(-3), 1, "5  -  -3", f(8), "8"},
    {f(3), '/', f(6), 1, "3  ÷  6", f(1, 2), "1/2"},
    {f(1, 2), '*', f(2), 1, "1/2  ×  2", f(1), "1"},
    {f(6), '/', f(1, 4), 1, "6  ÷  1/4", f(24), "24"},
    {f(8), '/', f(0), 1, "8  ÷  0", std::nullopt, ""},
    {f(0), '/', f(5), 1, "0  ÷  5", f(0), "0"},
    {f(0), '*', f(7), 1, "0  ×  7", f(0), "0"},
    {f(7), '*', f(0), 0, "7  *  0", f(0), "0"},
    {f(0), '+', f(2, 3), 1, "0  +  2/3", f(2, 3), "2/3"},
    {f(2, 3), '+', f(0), 1, "2/3  +  0", f(2, 3), "2/3"},
    {f(0), '-', f(2, 3), 1, "0  -  2/3", f(-2, 3), "-2/3"},
    {f(-2, 3), '-', f(0), 1, "-2/3  -  0", f(-2, 3), "-2/3"},
    {f(3), '/', f(-4), 1, "3  ÷  -4", f(-3, 4), "-3/4"},
    {f(-3), '/', f(-4), 0, "-3  /  -4", f(3, 4), "3/4"},
    {f(-1, 6), '+', f(1, 4), 0, "-1/6  +  1/4", f(1, 12), "1/12"},
    {f(1, 3), '/', f(5, 6), 1, "1/3  ÷  5/6", f(2, 5), "2/5"},
    {f(1, 3), '/', f(5, 6), 0, "1/3  /  5/6", f(2, 5), "2/5"},
    {f(3), '*', f(5), 0, "3  *  5", f(15), "15"},
    {f(3), '*', f(5), 1, "3  ×  5", f(15), "15"},
    {f(3, 4), '*', f(-2, 9), 1, "3/4  ×  -2/9", f(-1, 6), "-1/6"},
    {f(3), '+', f(5), 0, "3  +  5", f(8), "8"},
    {f(3), '-', f(5, 2), 0, "3  -  5/2", f(1, 2), "1/2"},
    {f(13 * 13 * 13), '/', f(1, 13), 1, "2197  ÷  1/13", f(28561), "28561"},
};

TEST(StepArithmetic, everyStepIsWrittenAsChosenAndComputedExactly) {
    for (const StepCase& c : kStepCases) {
        SCOPED_TRACE(c.stepText);
        ChallengeState s;
        s.firstOperand = c.first;
        s.secondOperand = c.second;
        s.currentOp = c.op;
        s.divisionSign = c.divisionSign;
        // Sentinel values set before the call, so that a failed step can be shown to leave both
        // result fields untouched.
        s.stepResult = f(99);
        s.resultText = QStringLiteral("before");

        const bool completed = CompleteStep(s);

        // The step text is checked in every case, so even a zero divisor writes "8  ÷  0".
        EXPECT_EQ(s.stepText, QString::fromUtf8(c.stepText));
        EXPECT_EQ(completed, c.result.has_value());
        if (c.result) {
            EXPECT_EQ(s.stepResult, *c.result);
            EXPECT_EQ(s.resultText, QString::fromUtf8(c.resultText));
        } else {
            EXPECT_EQ(s.stepResult, f(99));
            EXPECT_EQ(s.resultText, QStringLiteral("before"));
        }
    }
}

TEST(StepArithmetic, reductionKeepsTheSignOnTheNumerator) {
    EXPECT_EQ(Gcd(12, 18), 6);
    EXPECT_EQ(Gcd(7, 13), 1);
    // -48/2 is divided by their gcd of 2 and gives -24/1. Zero over any denominator gives 0/1.
    EXPECT_EQ(ReduceFraction(-48, 2), f(-24));
    EXPECT_EQ(ReduceFraction(0, 7), f(0));
    EXPECT_EQ(ReduceFraction(6, 16), f(3, 8));
}

// Operands far beyond the cards' range: products and common denominators that leave 32 bits
// on the way still give the exact result once reduced, and a result that cannot be held is
// no result rather than a wrapped-around value.
TEST(StepArithmetic, valuesBeyond32BitsAreExactOrNoResult) {
    constexpr int kMax = 2147483647;
    // Written as -kMax - 1 because the literal -2147483648 would apply unary minus to a value that
    // does not fit in int.
    constexpr int kMin = -kMax - 1;
    struct Case {
        Fraction first;
        char op;
        Fraction second;
        std::optional<Fraction> result;
    };
    // 100000/99999 × 99999/100000 multiplies out to 9999900000 over 9999900000, which is beyond 32
    // bits yet reduces to 1. kMax/2 - kMax/3 has a common denominator of 6 and cross terms of
    // 3·kMax and 2·kMax, which also leave 32 bits and still give kMax/6. kMin ÷ -1 would be 2^31,
    // so it has no result.
    const Case cases[] = {
        {f(100000, 99999), '*', f(99999, 100000), f(1)},
        {f(-100000, 99999), '/', f(100000, 99999), f(-1)},
        {f(65536, 65537), '/', f(-131072, 65537), f(-1, 2)},
        {f(kMax, 2), '-', f(kMax, 3), f(kMax, 6)},
        {f(kMax, 65536), '-', f(kMax, 65537), std::nullopt},
        {f(50000), '*', f(50000), std::nullopt},
        {f(100000), '/', f(1, 100000), std::nullopt},
        {f(1, 65536), '+', f(1, 65537), std::nullopt},
        {f(kMax), '+', f(1), std::nullopt},
        {f(kMin), '-', f(1), std::nullopt},
        {f(0), '-', f(kMin), std::nullopt},
        {f(kMin), '/', f(-1), std::nullopt},
        {f(kMax), '-', f(kMax, 2), f(kMax, 2)},
        {f(kMin), '+', f(kMax), f(-1)},
        {f(kMin), '*', f(1, 2), f(kMin / 2)},
    };
    // CombineOperands returns an optional, so a missing result must compare equal to nullopt, not
    // to any Fraction.
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.first.num << '/' << c.first.den << ' ' << c.op << ' '
                                          << c.second.num << '/' << c.second.den);
        EXPECT_EQ(CombineOperands(c.first, c.op, c.second), c.result);
    }
    // kMin/2 is -1073741824. kMin over 1 keeps its sign on the numerator without being negated.
    EXPECT_EQ(ReduceFraction(kMin, 2), f(kMin / 2));
    EXPECT_EQ(ReduceFraction(kMin, 1), f(kMin));
}

// A single blank on each side, unlike the two blanks in step text.
TEST(StepArithmetic, formulaOperatorsHaveOneBlankOnEitherSide) {
    struct Case {
        char op;
        const char* withSlash;
        const char* withDivide;
    };
    const Case cases[] = {
        {'+', " + ", " + "}, {'-', " - ", " - "}, {'*', " * ", " × "}, {'/', " / ", " ÷ "}};
    for (const Case& c : cases) {
        EXPECT_EQ(OperatorText(c.op, 0), QString::fromUtf8(c.withSlash)) << c.op;
        EXPECT_EQ(OperatorText(c.op, 1), QString::fromUtf8(c.withDivide)) << c.op;
    }
}

TEST(StepArithmetic, signsAreTheLatinTimesAndDivisionCharacters) {
    // The UTF-16 literals name the code points U+00D7 and U+00F7 directly, whatever the encoding
    // of the UTF-8 strings above.
    EXPECT_EQ(FormatStepText(f(3), '*', f(5), 1), QString::fromUtf16(u"3  \u00D7  5"));
    EXPECT_EQ(FormatStepText(f(3), '/', f(5), 1), QString::fromUtf16(u"3  \u00F7  5"));
}

}  // namespace
