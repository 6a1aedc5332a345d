#pragma once

#include "core/bank/PuzzleBank.h"
#include "core/bank/QuestionValues.h"
#include "core/history/HistoryRecord.h"
#include "core/history/QuestionOutcome.h"
#include "core/state/ChallengeState.h"
#include "core/state/Level.h"
#include "core/store/KeyValueStore.h"
#include "core/store/ProgressStore.h"
#include "resources/ResourceIds.h"
#include "support/ExpectedTableStates.h"

#include <QDateTime>
#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <optional>
#include <vector>

// The helpers every test that plays the game shares, over the fake view (PlayedTable.h) or
// through the window (ChallengeTable.h): the real bank from the working directory, a store
// seeded with a known progress, a search for the clicks that reach a wanted result, the
// buttons of a question's choices, and the steps of playing one question (PlaySteps).
namespace play {

// The bank as the game loads it from its folder.
inline const LevelLists& bankLists() {
    static const LevelLists lists = [] {
        LevelLists l;
        loadPuzzleBank(l);
        return l;
    }();
    return lists;
}

// A row of history for question `question` of the level, left with 下一题 just now: a question
// the profile has to practise.
inline HistoryRecord skippedBankQuestion(int profile, int level, std::size_t question) {
    const QuestionList& bank = bankLists()[static_cast<std::size_t>(level)];
    HistoryRecord r;
    r.profile = profile;
    r.level = level;
    r.questionText = bank[question];
    r.cards = readQuestionValues(bank[question], level);
    r.outcome = QuestionOutcome::Skipped;
    r.thinkingMs = 9000;
    r.playedAt = QDateTime::currentDateTime();
    return r;
}

// Bank position in the level of the first question whose four values are these, in any order.
inline std::optional<int> findQuestion(int level, std::array<int, 4> values) {
    std::sort(values.begin(), values.end());
    const QuestionList& list = bankLists()[static_cast<std::size_t>(level)];
    for (std::size_t i = 0; i < list.size(); ++i) {
        std::array<int, 4> v = readQuestionValues(list[i], level);
        std::sort(v.begin(), v.end());
        if (v == values) return static_cast<int>(i);
    }
    return std::nullopt;
}

// A progress text of the level with only the given questions unsolved.
inline QString progressWithUnsolved(int level, std::initializer_list<int> unsolved) {
    QString text(levelSize(level), QLatin1Char('0'));
    for (const int i : unsolved) text[i] = QLatin1Char('1');
    return text;
}

// Operator buttons by sign.
inline int operatorButton(char op) {
    switch (op) {
        case '+':
            return control::kPlus;
        case '-':
            return control::kMinus;
        case '*':
            return control::kTimes;
        default:
            return control::kDivide;
    }
}

// The number button showing the value (the nth one when the value is dealt twice).
inline int cardButton(const std::array<int, 4>& card, int value, int nth = 0) {
    for (std::size_t k = 0; k < 4; ++k)
        if (card[k] == value && nth-- == 0) return control::kNumber1 + static_cast<int>(k);
    ADD_FAILURE() << "no card " << value;
    return 0;
}

// Clicks of a whole question (operand, operator, operand, three times) whose last result
// satisfies the goal, with no division by zero on the way; step results are the buttons
// control::kStepResult1 and control::kStepResult2.
inline std::optional<std::vector<int>> findClicks(const std::array<int, 4>& card,
                                                  const std::function<bool(double)>& goal) {
    struct Operand {
        double value;
        int button;
    };
    std::function<std::optional<std::vector<int>>(std::vector<Operand>, int)> search =
        [&](std::vector<Operand> left, int step) -> std::optional<std::vector<int>> {
        for (std::size_t i = 0; i < left.size(); ++i) {
            for (std::size_t j = 0; j < left.size(); ++j) {
                if (i == j) continue;
                for (const char op : {'+', '-', '*', '/'}) {
                    const double a = left[i].value, b = left[j].value;
                    if (op == '/' && std::abs(b) < 1e-9) continue;
                    const double r = op == '+'   ? a + b
                                     : op == '-' ? a - b
                                     : op == '*' ? a * b
                                                 : a / b;
                    const std::vector<int> clicks = {left[i].button, operatorButton(op),
                                                     left[j].button};
                    if (step == 3) {
                        if (goal(r)) return clicks;
                        continue;
                    }
                    std::vector<Operand> next;
                    for (std::size_t k = 0; k < left.size(); ++k)
                        if (k != i && k != j) next.push_back(left[k]);
                    next.push_back({r, step == 1 ? control::kStepResult1 : control::kStepResult2});
                    if (auto rest = search(next, step + 1)) {
                        std::vector<int> all = clicks;
                        all.insert(all.end(), rest->begin(), rest->end());
                        return all;
                    }
                }
            }
        }
        return std::nullopt;
    };
    std::vector<Operand> cards;
    for (std::size_t k = 0; k < 4; ++k)
        cards.push_back({static_cast<double>(card[k]), control::kNumber1 + static_cast<int>(k)});
    return search(cards, 1);
}

inline bool isTwentyFour(double v) {
    return std::abs(v - 24.0) < 1e-9;
}

// Writes the profile's three progress texts and the status value, as an earlier run would
// have left them.
inline void seedStore(KeyValueStore& kv, int profile, int level,
                      const std::array<QString, 3>& texts) {
    kv.createOrOpen(statusKeyPath());
    kv.writeValue(statusKeyPath(), QStringLiteral("FlagStatus"),
                  QString::number(profile) + QString::number(level));
    const QString key = profileKeyPath(profile);
    kv.createOrOpen(key);
    const std::array<QString, 3> names = {QStringLiteral("FlagEasy"), QStringLiteral("FlagMid"),
                                          QStringLiteral("FlagDif")};
    for (std::size_t l = 0; l < 3; ++l) kv.writeValue(key, names[l], texts[l]);
}

// The buttons of a question's choices: the four numbers, the two step results and the four
// operators.
inline constexpr std::array<int, 10> kChoiceButtons = {
    control::kNumber1,     control::kNumber2,     control::kNumber3, control::kNumber4,
    control::kStepResult1, control::kStepResult2, control::kPlus,    control::kMinus,
    control::kTimes,       control::kDivide};

// The steps of playing a question, for a test fixture Game that gives: seedStore(profile,
// level, texts), startGame() (a new run of the game, then 开始挑战), record() (the game's
// ChallengeState), click(id) (a click that fails the test on a button the player cannot
// click), and enabled(id), visible(id), controlText(id) as the player sees them.
template <class Game>
class PlaySteps {
public:
    // A challenge of profile 0 whose only unsolved question has these values, so it is the
    // one dealt.
    void dealOnly(std::array<int, 4> values) {
        for (int level = 0; level < 3; ++level) {
            const std::optional<int> position = findQuestion(level, values);
            if (!position) continue;
            std::array<QString, 3> texts = {defaultFlagText(0), defaultFlagText(1),
                                            defaultFlagText(2)};
            texts[static_cast<std::size_t>(level)] = progressWithUnsolved(level, {*position});
            game().seedStore(0, level, texts);
            dealtLevel = level;
            dealtPosition = *position;
            ASSERT_NO_FATAL_FAILURE(game().startGame());
            ASSERT_TRUE(game().record().challengeRunning);
            return;
        }
        FAIL() << "no question with these values in the bank";
    }

    void clickAll(const std::vector<int>& ids) {
        for (const int id : ids) {
            game().click(id);
            if (::testing::Test::HasFatalFailure()) return;
        }
    }
    void solve() {
        const auto clicks = findClicks(game().record().card, isTwentyFour);
        ASSERT_TRUE(clicks.has_value());
        clickAll(*clicks);
    }
    void answerWrong() {
        const auto clicks =
            findClicks(game().record().card, [](double v) { return !isTwentyFour(v); });
        ASSERT_TRUE(clicks.has_value());
        clickAll(*clicks);
    }

    // The choices on offer, in the order of kChoiceButtons: "1111000000" as dealt.
    QString enabledChoices() const {
        QString bits;
        for (const int id : kChoiceButtons) bits += game().enabled(id) ? u'1' : u'0';
        return bits;
    }

    // Every enabling, text and hidden control the table state names, as the player sees it.
    void expectTableState(TableState state, TableTexts texts = TableTexts::Set) const {
        const TableStateSpec& spec = tableState(state);
        for (const int id : spec.hidden) EXPECT_FALSE(game().visible(id)) << id;
        for (const int id : spec.disabled) EXPECT_FALSE(game().enabled(id)) << id;
        for (const int id : spec.enabled) EXPECT_TRUE(game().enabled(id)) << id;
        if (texts == TableTexts::Set) {
            for (const ControlText& t : spec.texts)
                EXPECT_EQ(game().controlText(t.id), QString::fromUtf8(t.text)) << t.id;
        }
    }

    // The level and bank position of the question dealOnly dealt.
    int dealtLevel = 0;
    int dealtPosition = 0;

private:
    Game& game() { return static_cast<Game&>(*this); }
    const Game& game() const { return static_cast<const Game&>(*this); }
};

}  // namespace play
