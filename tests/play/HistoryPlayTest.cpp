// The history of play: what each way of leaving a question writes, play going on when the
// history cannot be written or waits on a busy file, and practice rounds.
#include "core/history/HistoryRecorder.h"
#include "core/history/HistoryStore.h"
#include "core/history/ThinkingTimeText.h"
#include "core/solver/SolutionClasses.h"
#include "core/state/ChallengeState.h"
#include "core/store/ProgressStore.h"
#include "history/HistoryRows.h"
#include "resources/Strings.h"
#include "support/PlayedTable.h"
#include "support/StoreWriteLock.h"
#include "ui/play/PlayTexts.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <string>
#include <vector>

using namespace play;
using namespace std::chrono_literals;

namespace {

class HistoryPlay : public PlayedTable {
protected:
    std::vector<HistoryRecord> rows() {
        return history.rowsFor(0).value_or(std::vector<HistoryRecord>{});
    }

    // A question of profile 5, which the tests here never play.
    static HistoryRecord rowOfOtherProfile() {
        return played(5, 0, {1, 2, 3, 4}, QuestionOutcome::Right, 900);
    }
};

// Each way a question leaves the table writes one row: its outcome, the thinking time, the
// highest hint rung and, for a right answer, the class of the solution the steps found. A
// right answer shows its time beside people's median over the level pane; its line in the log
// is the question and its formula alone.
TEST_F(HistoryPlay, eachQuestionLeavingTheTableIsOneRow) {
    enum class Play { Right, Wrong, Skip, End };
    struct Case {
        Play play;
        int hints;
        QuestionOutcome outcome;
    };
    for (const Case c : {Case{Play::Right, 1, QuestionOutcome::Right},
                         Case{Play::Wrong, 0, QuestionOutcome::Wrong},
                         Case{Play::Skip, 2, QuestionOutcome::Skipped},
                         Case{Play::End, 0, QuestionOutcome::Unanswered}}) {
        SCOPED_TRACE(static_cast<int>(c.play));
        ASSERT_TRUE(history.clearProfile(0));
        newRun();
        dealOnly({1, 3, 4, 6});
        ASSERT_FALSE(HasFatalFailure());
        const std::array<int, 4> card = state.card;
        const std::string question = state.questionText;
        for (int i = 0; i < c.hints; ++i) table->hint();
        thinkingClock.advance(12'400ms);

        std::optional<QString> solutionClass;
        if (c.play == Play::Right) {
            ASSERT_NO_FATAL_FAILURE(solve());
            // Time after the answer is not thinking time.
            thinkingClock.advance(5s);
            const SolutionClasses classes(card);
            const auto found = classes.classOf(*table->playedStepsOfQuestion());
            ASSERT_TRUE(found);
            solutionClass = QStringLiteral("第 %1 种").arg(*found + 1);
            const QString time = thinkingTimeText(12'400ms, card);
            EXPECT_TRUE(time.startsWith(QStringLiteral("用时 12.4 秒（玩家中位数 ")));
            EXPECT_EQ(levelPane(), time + QStringLiteral("  本题共 %1 种本质不同的解法，这是%2")
                                              .arg(classes.count())
                                              .arg(*solutionClass));
            EXPECT_TRUE(state.solvedLog.endsWith(state.questionLabel + shown().formula +
                                                 QStringLiteral("\r\n")))
                << state.solvedLog.toStdString();
        } else if (c.play == Play::Wrong) {
            ASSERT_NO_FATAL_FAILURE(answerWrong());
        }
        EXPECT_TRUE(rows().empty()) << "written before the question left the table";

        if (c.play == Play::End)
            clickEnd();
        else
            clickNext();
        const std::vector<HistoryRecord> written = rows();
        ASSERT_EQ(written.size(), 1u);
        const HistoryRecord& r = written[0];
        EXPECT_EQ(r.profile, 0);
        EXPECT_EQ(r.level, dealtLevel);
        EXPECT_EQ(r.questionText, question);
        EXPECT_EQ(r.cards, card);
        EXPECT_EQ(r.outcome, c.outcome);
        EXPECT_EQ(r.thinkingMs, 12'400);
        EXPECT_EQ(r.hintRung, c.hints);
        EXPECT_EQ(r.solutionClass, solutionClass);
    }
}

// A history that cannot be written (its file is a folder) changes nothing of the game: play
// goes on, the progress is saved at the end, no message box appears, and the note of play
// says so once in the run, after 下一题 or 结束.
TEST_F(HistoryPlay, aFailedHistoryWriteNeverStopsPlay) {
    ASSERT_TRUE(QDir().mkpath(HistoryStore::filePath()));
    for (const bool withNext : {true, false}) {
        SCOPED_TRACE(withNext ? "下一题" : "结束");
        newRun();
        dealOnly({1, 3, 4, 6});
        ASSERT_FALSE(HasFatalFailure());

        withNext ? clickNext() : clickEnd();
        EXPECT_EQ(levelPane(), HistoryRecorder::writeFailedText());
        if (withNext) {
            ASSERT_NO_FATAL_FAILURE(solve());
            EXPECT_NE(levelPane(), HistoryRecorder::writeFailedText());
            clickEnd();
            // Told once: the end's failed write leaves the idle table's own text.
            EXPECT_EQ(levelPane(), QString::fromUtf8(text::kWelcome));
            EXPECT_EQ(storedProgress(0, dealtLevel).at(dealtPosition), u'0');
        }
        EXPECT_TRUE(view.messages.isEmpty()) << view.messages.join(" | ").toStdString();
        EXPECT_FALSE(state.challengeRunning);
    }
    EXPECT_TRUE(QFileInfo(HistoryStore::filePath()).isDir());
}

// Another program keeping history.db locked never holds play up: 下一题 goes on to the next
// question while the lock is held, the note of play says once that the history waits, and the
// questions left are written, in their order, when the lock is gone.
TEST_F(HistoryPlay, aLockedHistoryNeverHoldsPlayUp) {
    HistoryRecord earlier = rowOfOtherProfile();
    ASSERT_TRUE(history.record(earlier));
    ASSERT_TRUE(history.rowsFor(earlier.profile).has_value());
    dealOnly({1, 3, 4, 6});
    ASSERT_FALSE(HasFatalFailure());
    std::vector<std::string> left;
    {
        StoreWriteLock lock(4000ms, HistoryStore::filePath());
        ASSERT_TRUE(lock.isLocked());
        for (int question = 0; question < 2; ++question) {
            left.push_back(state.questionText);
            clickNext();
            EXPECT_TRUE(state.challengeRunning);
        }
        EXPECT_TRUE(QTest::qWaitFor(
            [this] { return levelPane() == HistoryRecorder::fileBusyText(); }, 3000));
    }
    EXPECT_TRUE(QTest::qWaitFor([this] { return rows().size() == 2; }, 10000));
    const std::vector<HistoryRecord> written = rows();
    ASSERT_EQ(written.size(), 2u);
    EXPECT_EQ(written[0].questionText, left[0]);
    EXPECT_EQ(written[1].questionText, left[1]);
    EXPECT_EQ(view.calls.filter(QStringLiteral("note ") + HistoryRecorder::fileBusyText()).size(),
              1)
        << "told once";
    EXPECT_TRUE(view.messages.isEmpty());
}

// A practice round deals only the profile's hardest questions of the level from its history,
// ends when each was solved, and writes nothing to the store: not a solved question, not at
// its end, not when the game closes during it. Without such questions it does not start.
TEST_F(HistoryPlay, practiceRoundDealsHardQuestionsAndSavesNothing) {
    const int level = 0;
    const QuestionList& bank = bankLists()[level];
    std::set<std::string> practised;
    for (const std::size_t i : {std::size_t{0}, std::size_t{7}, std::size_t{30}}) {
        ASSERT_TRUE(history.record(skippedBankQuestion(0, level, i)));
        practised.insert(bank[i]);
    }
    const std::array<QString, 3> texts = {defaultFlagText(0), defaultFlagText(1),
                                          defaultFlagText(2)};
    seedStore(0, level, texts);
    openGame();
    // Another profile has no history to practise.
    state.currentProfile = 1;
    table->startPractice();
    EXPECT_FALSE(state.challengeRunning);
    ASSERT_EQ(view.messages, QStringList{QString::fromUtf8(text::kNoPractice)});
    EXPECT_EQ(view.messageKinds, std::vector<MessageKind>{MessageKind::Information});
    view.messages.clear();

    state.currentProfile = 0;
    const ProfileProgress progressBefore = state.progress[0];
    table->startPractice();
    ASSERT_TRUE(state.challengeRunning);
    EXPECT_TRUE(state.practiceRound);
    std::set<std::string> dealt;
    for (int round = 0; round < 10 && view.messages.isEmpty(); ++round) {
        ASSERT_TRUE(practised.count(state.questionText)) << state.questionText;
        dealt.insert(state.questionText);
        ASSERT_NO_FATAL_FAILURE(solve());
        clickNext();
    }
    EXPECT_EQ(dealt, practised);
    EXPECT_EQ(view.messages, QStringList{QString::fromUtf8(text::kPracticeComplete)});
    for (int l = 0; l < 3; ++l)
        EXPECT_EQ(state.progress[0].flag(l), progressBefore.flag(l)) << "in memory";
    for (int l = 0; l < 3; ++l) EXPECT_EQ(storedProgress(0, l), texts[static_cast<std::size_t>(l)]);

    clickEnd();
    EXPECT_FALSE(state.challengeRunning);
    EXPECT_EQ(state.levelList, state.levelMaster);
    for (int l = 0; l < 3; ++l) EXPECT_EQ(storedProgress(0, l), texts[static_cast<std::size_t>(l)]);
    EXPECT_EQ(storedValue(statusKeyPath(), "FlagStatus"), QStringLiteral("00"));

    // Closing in the middle of a round saves nothing of it either.
    table->startPractice();
    ASSERT_TRUE(state.practiceRound);
    ASSERT_NO_FATAL_FAILURE(solve());
    EXPECT_EQ(table->closeGame(), TablePlay::Closing::Close);
    for (int l = 0; l < 3; ++l) EXPECT_EQ(storedProgress(0, l), texts[static_cast<std::size_t>(l)]);
    // The questions practised are history like any other: the round's three and the one on
    // the table at the close.
    EXPECT_EQ(rows().size(), 2 * practised.size() + 1);
}

}  // namespace
