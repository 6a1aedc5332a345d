#include "core/history/QuestionOutcome.h"

#include <gtest/gtest.h>

// A solved question is right whatever else happened; an unsolved one is wrong after a wrong
// answer, else skipped when 下一题 took it and unanswered when the challenge ended.
TEST(QuestionOutcome, outcomeOfAQuestionLeavingTheTable) {
    struct Case {
        bool solved, answeredWrong, leftWithNext;
        QuestionOutcome outcome;
    };
    const Case cases[] = {
        {true, false, true, QuestionOutcome::Right},
        {true, true, false, QuestionOutcome::Right},
        {false, true, true, QuestionOutcome::Wrong},
        {false, true, false, QuestionOutcome::Wrong},
        {false, false, true, QuestionOutcome::Skipped},
        {false, false, false, QuestionOutcome::Unanswered},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(outcomeOf(c.solved, c.answeredWrong, c.leftWithNext), c.outcome)
            << c.solved << c.answeredWrong << c.leftWithNext;
        EXPECT_EQ(outcomeFromCode(outcomeCode(c.outcome)), c.outcome);
    }
    EXPECT_EQ(outcomeFromCode("Right"), std::nullopt);
    EXPECT_EQ(outcomeFromCode(""), std::nullopt);
}
