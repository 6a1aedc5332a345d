#pragma once

#include "core/bank/PuzzleBank.h"
#include "core/bank/QuestionValues.h"
#include "core/game/QuestionSteps.h"
#include "core/history/HistoryRecord.h"
#include "core/history/QuestionOutcome.h"
#include "core/state/ChallengeState.h"
#include "core/state/Level.h"
#include "core/store/KeyValueStore.h"
#include "core/store/ProgressStore.h"
#include "ui/play/TableValue.h"

#include <QDateTime>
#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <optional>
#include <ostream>
#include <vector>

// The helpers every test that plays the game shares, on the controller (PlayedTable.h) or
// through the window (ChallengeTable.h): the real bank from the working directory, a store
// seeded with a known progress, the choices of a question and a search for the choices that
// reach a wanted result, and the steps of playing one question (PlaySteps).
namespace play {

// The names of a profile's saved progress texts, by level.
inline constexpr std::array<const char*, 3> kFlagNames = {"FlagEasy", "FlagMid", "FlagDif"};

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

// A card by its position on the table (1 to 4), a step's result (1 or 2), an operator by its
// sign: the choices of a question as play takes them.
inline Choice cardAt(int position) {
    return Choice::of(static_cast<OperandSource>(position - 1));
}
inline Choice stepResult(int step) {
    return Choice::of(step == 1 ? OperandSource::Step1Result : OperandSource::Step2Result);
}
inline Choice sign(char op) {
    return Choice::of(op);
}

// The card showing the value (the nth one when the value is dealt twice).
inline Choice cardShowing(const std::array<int, 4>& card, int value, int nth = 0) {
    for (std::size_t k = 0; k < 4; ++k)
        if (card[k] == value && nth-- == 0) return cardAt(static_cast<int>(k) + 1);
    ADD_FAILURE() << "no card " << value;
    return cardAt(1);
}

// The choices of a whole question (operand, operator, operand, three times) whose last result
// satisfies the goal, with no division by zero on the way.
inline std::optional<std::vector<Choice>> findChoices(const std::array<int, 4>& card,
                                                      const std::function<bool(double)>& goal) {
    struct Operand {
        double value;
        Choice choice;
    };
    std::function<std::optional<std::vector<Choice>>(std::vector<Operand>, int)> search =
        [&](std::vector<Operand> left, int step) -> std::optional<std::vector<Choice>> {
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
                    const std::vector<Choice> choices = {left[i].choice, sign(op), left[j].choice};
                    if (step == 3) {
                        if (goal(r)) return choices;
                        continue;
                    }
                    std::vector<Operand> next;
                    for (std::size_t k = 0; k < left.size(); ++k)
                        if (k != i && k != j) next.push_back(left[k]);
                    next.push_back({r, stepResult(step)});
                    if (auto rest = search(next, step + 1)) {
                        std::vector<Choice> all = choices;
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
        cards.push_back({static_cast<double>(card[k]), cardAt(static_cast<int>(k) + 1)});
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
    for (std::size_t l = 0; l < 3; ++l)
        kv.writeValue(key, QString::fromLatin1(kFlagNames[l]), texts[l]);
}

// The steps of playing a question, for a test fixture Game that gives: keyStore() (the store
// of the game's user), startGame() (a new run of the game, then 开始挑战), record() (the
// game's ChallengeState) and choose(choice) (the player takes a choice of the question, and the
// test fails when the table does not offer it).
template <class Game>
class PlaySteps {
public:
    // Writes the profile's progress texts and the status value, as an earlier run left them.
    void seedStore(int profile, int level, const std::array<QString, 3>& texts) {
        play::seedStore(game().keyStore(), profile, level, texts);
    }
    QString storedValue(const QString& key, const char* name) {
        return game().keyStore().readValue(key, QString::fromLatin1(name)).value_or(QString());
    }
    // The profile's saved progress text of the level.
    QString storedProgress(int profile, int level) {
        return storedValue(profileKeyPath(profile), kFlagNames[static_cast<std::size_t>(level)]);
    }

    // The saved progress texts of a profile keep their lengths.
    void expectStoredLengths(int profile) {
        for (int level = 0; level < 3; ++level)
            EXPECT_EQ(storedProgress(profile, level).size(), levelSize(level)) << level;
    }

    // A challenge of profile 0 whose only unsolved question has these values, so it is the
    // one dealt.
    void dealOnly(std::array<int, 4> values) {
        for (int level = 0; level < 3; ++level) {
            const std::optional<int> position = findQuestion(level, values);
            if (!position) continue;
            std::array<QString, 3> texts = {defaultFlagText(0), defaultFlagText(1),
                                            defaultFlagText(2)};
            texts[static_cast<std::size_t>(level)] = progressWithUnsolved(level, {*position});
            seedStore(0, level, texts);
            dealtLevel = level;
            dealtPosition = *position;
            ASSERT_NO_FATAL_FAILURE(game().startGame());
            ASSERT_TRUE(game().record().challengeRunning);
            return;
        }
        FAIL() << "no question with these values in the bank";
    }

    void chooseAll(const std::vector<Choice>& choices) {
        for (const Choice& c : choices) {
            game().choose(c);
            if (::testing::Test::HasFatalFailure()) return;
        }
    }
    void solve() {
        const auto choices = findChoices(game().record().card, isTwentyFour);
        ASSERT_TRUE(choices.has_value());
        chooseAll(*choices);
    }
    void answerWrong() {
        const auto choices =
            findChoices(game().record().card, [](double v) { return !isTwentyFour(v); });
        ASSERT_TRUE(choices.has_value());
        chooseAll(*choices);
    }

    // The level and bank position of the question dealOnly dealt.
    int dealtLevel = 0;
    int dealtPosition = 0;

private:
    Game& game() { return static_cast<Game&>(*this); }
    const Game& game() const { return static_cast<const Game&>(*this); }
};

}  // namespace play

QT_BEGIN_NAMESPACE
// Failures show texts as they read, not their code units.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

// Failures name a choice as a player would.
inline void PrintTo(const Choice& c, std::ostream* out) {
    if (!c.operand) {
        *out << "sign " << c.sign;
        return;
    }
    const int slot = operandSlot(*c.operand);
    *out << (isCard(*c.operand) ? "card " : "result of step ") << (slot < 4 ? slot + 1 : slot - 3);
}
