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

// Helpers for tests that play the game: the real bank from the working directory, a store
// seeded with a known progress, and a search for the clicks that reach a wanted result.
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

}  // namespace play
