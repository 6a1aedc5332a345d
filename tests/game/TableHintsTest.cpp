// Hints from the table as it stands: what the last step can be, the next step, a whole way to
// 24, or that 24 is out of reach.

#include "core/bank/ExactTwentyFour.h"
#include "core/bank/FourCardHands.h"
#include "core/game/TableHints.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <utility>
#include <vector>

namespace {

// Same helper as in the arithmetic tests: the denominator defaults to 1.
constexpr Fraction f(int num, int den = 1) {
    return Fraction{num, den};
}

// Builds a position from the values still free, plus the operand already chosen and the operator,
// where 0 stands for no operator chosen yet.
TablePosition Table(std::vector<Fraction> free, std::optional<Fraction> first = std::nullopt,
                    char op = 0) {
    return TablePosition{std::move(free), first, op};
}

// The three expected texts are rungText(1), (2) and (3): the last step, the next step and a whole
// way to 24. A divisionSign of 0 switches × and ÷ to * and /.
struct HintCase {
    const char* what;
    TablePosition table;
    int divisionSign;
    const char* lastStep;
    const char* nextStep;
    const char* solution;
};

// Where a first operand is chosen, the hint must begin from it. With 8 chosen among 4, 7 and 8,
// the way runs 8 - 4 = 4, then 7 - 4 = 3, then 3 × 8 = 24.
const HintCase kReachable[] = {
    {"fresh deal", Table({f(1), f(2), f(3), f(4)}), 1, "最后一步可以凑成 6 × 4",
     "下一步：1 + 2 = 3", "(1 + 2 + 3) × 4 = 24"},
    {"fresh deal, / setting", Table({f(1), f(2), f(3), f(4)}), 0, "最后一步可以凑成 6 * 4",
     "下一步：1 + 2 = 3", "(1 + 2 + 3) * 4 = 24"},
    {"fractions cannot be avoided", Table({f(1), f(5), f(5), f(5)}), 1,
     "最后一步可以凑成 (24/5) × 5", "下一步：1 ÷ 5 = 1/5", "(5 - 1 ÷ 5) × 5 = 24"},
    {"after 1 ÷ 5", Table({f(5), f(5), f(1, 5)}), 1, "最后一步可以凑成 (24/5) × 5",
     "下一步：5 - 1/5 = 24/5", "(5 - 1/5) × 5 = 24"},
    {"after 8 ÷ 3", Table({f(3), f(8), f(8, 3)}), 1, "最后一步可以凑成 8 ÷ (1/3)",
     "下一步：3 - 8/3 = 1/3", "8 ÷ (3 - 8/3) = 24"},
    {"after 8 ÷ 3, / setting: a fraction beside / is bracketed on every rung",
     Table({f(8), f(1, 3)}), 0, "最后一步可以凑成 8 / (1/3)", "下一步：8 / (1/3) = 24",
     "8 / (1/3) = 24"},
    {"after two steps", Table({f(3), f(8)}), 1, "最后一步可以凑成 3 × 8", "下一步：3 × 8 = 24",
     "3 × 8 = 24"},
    {"fractions avoided where a whole way exists", Table({f(5), f(8), f(5), f(8)}), 1,
     "最后一步可以凑成 25 - 1", "下一步：5 × 5 = 25", "5 × 5 - 8 ÷ 8 = 24"},
    {"a negative result on the table", Table({f(27), f(-3)}), 1, "最后一步可以凑成 27 + (-3)",
     "下一步：27 + (-3) = 24", "27 + (-3) = 24"},
    {"first operand and operator chosen", Table({f(3), f(3), f(8)}, f(8), '/'), 1,
     "最后一步可以凑成 8 ÷ (1/3)", "下一步：8 ÷ 3 = 8/3", "8 ÷ (3 - 8 ÷ 3) = 24"},
    {"first operand chosen: the hint starts from it", Table({f(4), f(7), f(8)}, f(8), 0), 1,
     "最后一步可以凑成 3 × 8", "下一步：8 - 4 = 4", "(7 - (8 - 4)) × 8 = 24"},
    {"24 already made", Table({f(24)}), 1, "已经凑成 24 了", "已经凑成 24 了", "已经凑成 24 了"},
};

// Lets GoogleTest name a parameter by its description instead of dumping the struct's bytes.
void PrintTo(const HintCase& c, std::ostream* out) {
    *out << c.what;
}

// Holds no state; it exists only so that TEST_P can run once per position in kReachable.
class TableHintsReachable : public testing::TestWithParam<HintCase> {};

}  // namespace

TEST_P(TableHintsReachable, givesTheThreeRungs) {
    const HintCase& c = GetParam();
    // The position must be reachable, and each of the three rungs must match its text exactly.
    const TableHints hints = findTableHints(c.table, c.divisionSign);
    EXPECT_TRUE(hints.reachable);
    EXPECT_EQ(hints.rungText(1), QString::fromUtf8(c.lastStep));
    EXPECT_EQ(hints.rungText(2), QString::fromUtf8(c.nextStep));
    EXPECT_EQ(hints.rungText(3), QString::fromUtf8(c.solution));
}

INSTANTIATE_TEST_SUITE_P(Positions, TableHintsReachable, testing::ValuesIn(kReachable));

// A table from which 24 cannot be made says so on every rung and points to undo and reset.
TEST(TableHints, deadEndsSuggestUndoOrReset) {
    const struct {
        const char* what;
        TablePosition table;
    } cases[] = {
        {"a hand without a solution", Table({f(1), f(1), f(1), f(1)})},
        {"3 3 8 8 after 3 + 3", Table({f(8), f(8), f(6)})},
        {"3 3 8 8 with a 3 chosen first: only 8 ÷ 3 starts a way",
         Table({f(3), f(8), f(8)}, f(3), 0)},
        {"the operator chosen leads nowhere", Table({f(4), f(6)}, f(1), '+')},
        {"the last step made 23", Table({f(23)})},
        {"a chosen operand with nothing to combine it with", Table({}, f(24), 0)},
    };
    // Every case runs with divisionSign 1, and all three rungs must carry the same text pointing
    // to undo or reset.
    for (const auto& c : cases) {
        const TableHints hints = findTableHints(c.table, 1);
        EXPECT_FALSE(hints.reachable) << c.what;
        for (int rung = 1; rung <= 3; ++rung) {
            EXPECT_EQ(hints.rungText(rung), QStringLiteral("这样凑不成 24 了，请撤销或重置"))
                << c.what;
        }
    }
}

// From the deal, exactly the hands that make 24 get a way to it.
TEST(TableHints, freshDealsAreReachableExactlyWhenTheHandMakesTwentyFour) {
    // Runs over every four-card hand and compares against makesTwentyFour from the bank, an
    // independent solver. ASSERT stops at the first hand that disagrees, and the hand's four
    // values are printed to name it.
    for (const Hand& hand : allFourCardHands()) {
        TablePosition table;
        for (int value : hand) table.freeValues.push_back(f(value));
        const TableHints hints = findTableHints(table, 1);
        ASSERT_EQ(hints.reachable, makesTwentyFour(hand))
            << hand[0] << hand[1] << hand[2] << hand[3];
        if (hints.reachable) {
            // Every solution ends with " = 24", whatever steps come before it.
            EXPECT_TRUE(hints.solution.endsWith(QStringLiteral(" = 24")));
        }
    }
}
