// Essentially different solutions: how many a hand has, which line stands for each, and which
// class a played solution belongs to.

#include "core/solver/SolutionClasses.h"
#include "core/solver/SolveQuery.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// Formats a hand as its four numbers separated by spaces, so a failing expectation names the hand
// it came from; it reads indexes 0 to 3 and so needs a four-entry Hand.
std::string describe(const Hand& hand) {
    return std::to_string(hand[0]) + " " + std::to_string(hand[1]) + " " + std::to_string(hand[2]) +
           " " + std::to_string(hand[3]);
}

}  // namespace

// Each case pairs a hand with the representatives SolutionClasses must list, in order, and an
// empty list means a hand without a solution has no classes. Reversing 1 2 3 4 keeps three classes
// but changes the text of each representative, because the solver's list follows the input order.
TEST(SolutionClasses, listsOneRepresentativePerClassInListOrder) {
    const struct {
        Hand hand;
        std::vector<std::string> representatives;
    } cases[] = {
        {{1, 2, 3, 4}, {"(1+2+3)*4", "1*2*3*4", "(1+3)*(2+4)"}},
        {{4, 3, 2, 1}, {"4*(3+2+1)", "4*3*2*1", "(4+2)*(3+1)"}},
        {{3, 3, 8, 8}, {"8/(3-8/3)"}},
        {{6, 6, 6, 6}, {"6+6+6+6", "6*6-(6+6)"}},
        {{1, 5, 5, 5}, {"(5-1/5)*5"}},
        {{1, 1, 1, 1}, {}},
        {{13, 13, 13, 13}, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SolutionClasses(c.hand).representatives(), c.representatives) << describe(c.hand);
    }
    // 2 4 8 10 has eleven classes whichever way round it is given, so for this hand reordering the
    // cards changes how the classes are written, not how many there are.
    EXPECT_EQ(SolutionClasses({2, 4, 8, 10}).count(), 11);
    EXPECT_EQ(SolutionClasses({10, 8, 4, 2}).count(), 11);
}

// Each class is named by the first line of the solver's list that belongs to it, and the
// classes appear in the order of those first lines.
TEST(SolutionClasses, representativesAreTheFirstListedLineOfEachClass) {
    for (const Hand& hand : {Hand{2, 4, 8, 10}, Hand{2, 2, 4, 6}, Hand{1, 2, 3, 4},
                             Hand{12, 1, 12, 1}, Hand{9, 5, 9, 5}}) {
        const SolutionClasses classes(hand);
        // nextNew is the index the next unseen class must take. A line whose class is above
        // nextNew would mean the classes are not numbered in order of first appearance. A class
        // equal to nextNew is a first appearance, so its line must be that class's representative.
        int nextNew = 0;
        for (const std::string& line : SolveQuery(hand).lines) {
            const std::optional<int> found = classes.classOfText(line);
            ASSERT_TRUE(found.has_value()) << describe(hand) << ": " << line;
            ASSERT_LE(*found, nextNew) << describe(hand) << ": " << line;
            if (*found == nextNew) {
                EXPECT_EQ(classes.representatives()[nextNew], line);
                ++nextNew;
            }
        }
        // After the whole list has been read, every class must have been met once, so nextNew has
        // to equal the count.
        EXPECT_EQ(nextNew, classes.count()) << describe(hand);
    }
}

// Played steps number the cards 0 to 3 and the results of steps one and two 4 and 5.
TEST(SolutionClasses, placesPlayedStepsInTheirClass) {
    // Each case gives a played solution as three steps of left operand, operator and right
    // operand, with the class it must land in. The expected value is nullopt when the steps do not
    // come to 24 or do not form a valid play.
    const struct {
        const char* what;
        Hand hand;
        PlayedSteps steps;
        std::optional<int> expected;
    } cases[] = {
        {"((1+2)+3)*4", {1, 2, 3, 4}, {{{0, '+', 1}, {4, '+', 2}, {5, '*', 3}}}, 0},
        {"4*(3+(2+1)), commuted", {1, 2, 3, 4}, {{{1, '+', 0}, {2, '+', 4}, {3, '*', 5}}}, 0},
        {"4*3*2/1: dividing by 1 is multiplying by it",
         {1, 2, 3, 4},
         {{{3, '*', 2}, {4, '*', 1}, {5, '/', 0}}},
         1},
        {"(4+2)*(3+1), steps in either order",
         {1, 2, 3, 4},
         {{{2, '+', 0}, {3, '+', 1}, {5, '*', 4}}},
         2},
        {"(1+2)*(4+3) is 21",
         {1, 2, 3, 4},
         {{{0, '+', 1}, {3, '+', 2}, {4, '*', 5}}},
         std::nullopt},
        {"8/(3-8/3) with the first 3 and 8",
         {3, 3, 8, 8},
         {{{2, '/', 0}, {1, '-', 4}, {3, '/', 5}}},
         0},
        {"8/(3-8/3) with the other 3 and 8",
         {3, 3, 8, 8},
         {{{3, '/', 1}, {0, '-', 4}, {2, '/', 5}}},
         0},
        {"6*6-6-6", {6, 6, 6, 6}, {{{0, '*', 1}, {4, '-', 2}, {5, '-', 3}}}, 1},
        {"6+6+6+6", {6, 6, 6, 6}, {{{3, '+', 2}, {1, '+', 0}, {4, '+', 5}}}, 0},
        {"a card used twice",
         {6, 6, 6, 6},
         {{{0, '*', 0}, {4, '-', 2}, {5, '-', 3}}},
         std::nullopt},
        {"a result used before it exists",
         {6, 6, 6, 6},
         {{{0, '*', 5}, {4, '-', 2}, {1, '-', 3}}},
         std::nullopt},
        {"dividing by zero", {3, 3, 8, 8}, {{{0, '-', 1}, {2, '/', 4}, {5, '*', 3}}}, std::nullopt},
    };
    // Traced case: for 1 2 3 4 the steps {0,'+',1}, {3,'+',2}, {4,'*',5} make 1+2=3 as value 4 and
    // 4+3=7 as value 5, then 3*7=21, so they belong to no class. 4*3*2/1 lands in class 1, the
    // class of 1*2*3*4.
    for (const auto& c : cases) {
        EXPECT_EQ(SolutionClasses(c.hand).classOf(c.steps), c.expected) << c.what;
    }
}

TEST(SolutionClasses, placesTextsInTheirClassAndRefusesOthers) {
    // Class numbers index representatives(): for 1 2 3 4, class 0 is (1+2+3)*4 and class 2 is
    // (1+3)*(2+4).
    const SolutionClasses classes({1, 2, 3, 4});
    EXPECT_EQ(classes.classOfText("4*(1+2+3)"), 0);
    // A text is refused when it uses a number outside the hand, uses an extra card, or misses 24;
    // 1+2+3+4 is only 10.
    EXPECT_EQ(classes.classOfText("(1+2+3)*5"), std::nullopt);
    EXPECT_EQ(classes.classOfText("(1+2+3)*4*1"), std::nullopt);
    EXPECT_EQ(classes.classOfText("1+2+3+4"), std::nullopt);
    EXPECT_EQ(classes.classOfText("(2+4)*(3+1)"), 2);
}

// Construction itself throws std::out_of_range for a number below 1 or above 13.
TEST(SolutionClasses, refusesNumbersOutsideOneToThirteen) {
    EXPECT_THROW(SolutionClasses({0, 2, 3, 4}), std::out_of_range);
    EXPECT_THROW(SolutionClasses({1, 2, 3, 14}), std::out_of_range);
}
