#include "core/history/HistoryRecorder.h"
#include "core/history/HistoryStore.h"
#include "core/history/ThinkingStopwatch.h"
#include "support/ManualMonotonicClock.h"
#include "support/StoreWriteLock.h"
#include "support/TempDataHome.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

using namespace std::chrono_literals;

namespace {

const QDateTime kAt(QDate(2024, 6, 2), QTime(20, 15), QTimeZone(8 * 3600));

class HistoryRecorderTest : public testing::Test {
protected:
    HistoryRecorderTest() {
        state.currentProfile = 4;
        state.currentLevel = 1;
        deal({3, 3, 8, 8});
    }
    void deal(std::array<int, 4> cards) {
        state.card = cards;
        state.questionText = "40" + std::to_string(cards[0]) + "b" + std::to_string(cards[1]) +
                             "b" + std::to_string(cards[2]) + "b" + std::to_string(cards[3]);
        state.questionSolved = false;
        recorder.questionDealt();
    }
    std::vector<HistoryRecord> rows() {
        return store.rowsFor(4).value_or(std::vector<HistoryRecord>{});
    }

    TempDataHome home;
    HistoryStore store;
    ManualMonotonicClock clock;
    ThinkingStopwatch stopwatch{clock};
    QStringList statusTexts;
    HistoryRecorder recorder{store, stopwatch,
                             [this](const QString& text) { statusTexts << text; }};
    ChallengeState state;
};

// A right answer keeps the time from the deal to the answer, the highest hint rung and the
// class of the solution; what happens between the answer and leaving the table adds nothing:
// solving it again after a reset tells that solve's own time, counted from the reset, and
// leaves the question's first solve as it was.
TEST_F(HistoryRecorderTest, solvedQuestionKeepsItsTimeHintAndClass) {
    clock.advance(4s);
    recorder.hintShown(2);
    recorder.hintShown(1);
    stopwatch.pause(PauseReason::MenuOpen);
    clock.advance(30s);
    stopwatch.resume(PauseReason::MenuOpen);
    clock.advance(8'400ms);
    recorder.answerChecked(false);
    state.questionSolved = true;
    EXPECT_EQ(recorder.answerChecked(true, QStringLiteral("8/(3-8/3)")), 12'400ms);
    clock.advance(20s);
    recorder.questionReset();
    clock.advance(3s);
    recorder.hintShown(3);
    recorder.answerChecked(false);
    recorder.questionReset();
    clock.advance(1'500ms);
    EXPECT_EQ(recorder.answerChecked(true, QStringLiteral("other")), 4'500ms);
    clock.advance(20s);
    ASSERT_TRUE(recorder.questionLeft(state, true, kAt));

    HistoryRecord expected;
    expected.profile = 4;
    expected.level = 1;
    expected.questionText = "403b3b8b8";
    expected.cards = {3, 3, 8, 8};
    expected.outcome = QuestionOutcome::Right;
    expected.thinkingMs = 12'400;
    expected.hintRung = 2;
    expected.solutionClass = QStringLiteral("8/(3-8/3)");
    expected.playedAt = kAt;
    EXPECT_EQ(rows(), std::vector<HistoryRecord>{expected});
    EXPECT_FALSE(recorder.hasQuestion());
    EXPECT_TRUE(statusTexts.isEmpty());
}

// Unsolved questions keep the time until they left, and how they left.
TEST_F(HistoryRecorderTest, unsolvedQuestionsKeepHowTheyLeft) {
    struct Case {
        bool answeredWrong;
        bool leftWithNext;
        QuestionOutcome outcome;
    };
    const Case cases[] = {
        {true, true, QuestionOutcome::Wrong},
        {true, false, QuestionOutcome::Wrong},
        {false, true, QuestionOutcome::Skipped},
        {false, false, QuestionOutcome::Unanswered},
    };
    for (const Case& c : cases) {
        deal({1, 2, 3, 4});
        clock.advance(5s);
        if (c.answeredWrong) recorder.answerChecked(false);
        clock.advance(2s);
        ASSERT_TRUE(recorder.questionLeft(state, c.leftWithNext, kAt));
        const HistoryRecord last = rows().back();
        EXPECT_EQ(last.outcome, c.outcome) << outcomeCode(c.outcome).toStdString();
        EXPECT_EQ(last.thinkingMs, 7'000);
        EXPECT_EQ(last.solutionClass, std::nullopt);
    }
    EXPECT_EQ(rows().size(), 4u);
}

// Each question is written once: leaving again, or with no question dealt (the level ran out
// and the table holds no cards), writes nothing.
TEST_F(HistoryRecorderTest, aQuestionIsWrittenOnlyOnce) {
    ASSERT_TRUE(recorder.questionLeft(state, true, kAt));
    EXPECT_TRUE(recorder.questionLeft(state, false, kAt));
    EXPECT_EQ(rows().size(), 1u);

    recorder.questionDealt();
    state.card = {0, 0, 0, 0};
    EXPECT_TRUE(recorder.questionLeft(state, false, kAt));
    EXPECT_EQ(rows().size(), 1u);
}

// A deal starts afresh: no hint, no wrong answer of the question before.
TEST_F(HistoryRecorderTest, aNewDealForgetsTheQuestionBefore) {
    recorder.hintShown(3);
    recorder.answerChecked(false);
    ASSERT_TRUE(recorder.questionLeft(state, true, kAt));
    deal({1, 1, 4, 6});
    ASSERT_TRUE(recorder.questionLeft(state, true, kAt));
    const HistoryRecord last = rows().back();
    EXPECT_EQ(last.hintRung, 0);
    EXPECT_EQ(last.outcome, QuestionOutcome::Skipped);
}

// A history that cannot be written says so once on the status line and nothing else; the
// next questions are still tried.
TEST_F(HistoryRecorderTest, failedWritesAreToldOnceOnTheStatusLine) {
    const QString folder = QFileInfo(HistoryStore::filePath()).path();
    QDir().mkpath(QFileInfo(folder).path());
    QFile blocker(folder);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly) && blocker.write("not a folder") > 0);
    blocker.close();

    EXPECT_FALSE(recorder.questionLeft(state, true, kAt));
    deal({1, 1, 4, 6});
    EXPECT_FALSE(recorder.questionLeft(state, true, kAt));
    EXPECT_EQ(statusTexts, QStringList{HistoryRecorder::writeFailedText()});

    ASSERT_TRUE(QFile::remove(folder));
    deal({2, 2, 2, 3});
    EXPECT_TRUE(recorder.questionLeft(state, true, kAt));
    EXPECT_EQ(rows().size(), 1u);
    EXPECT_EQ(statusTexts.size(), 1);
}

}  // namespace

namespace {

// Runs the events of the thread until the condition holds or a few seconds have passed.
bool eventually(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        std::this_thread::sleep_for(10ms);
    }
    return true;
}

}  // namespace

// A history file another program keeps locked holds nothing up: the questions leave the table
// at once while the lock is held, the status line says once that the history waits, and the
// questions are written in their order as soon as the lock is gone.
TEST_F(HistoryRecorderTest, aLockedFileQueuesTheQuestionsAndSaysSoOnce) {
    int argc = 0;
    QCoreApplication application(argc, nullptr);
    ASSERT_TRUE(recorder.questionLeft(state, true, kAt));
    ASSERT_EQ(rows().size(), 1u);
    {
        StoreWriteLock lock(3000ms, HistoryStore::filePath());
        ASSERT_TRUE(lock.isLocked());
        deal({1, 1, 4, 6});
        EXPECT_TRUE(recorder.questionLeft(state, true, kAt));
        ASSERT_TRUE(eventually([this] { return !statusTexts.isEmpty(); }));
        deal({2, 2, 2, 3});
        EXPECT_TRUE(recorder.questionLeft(state, false, kAt));
        EXPECT_EQ(statusTexts, QStringList{HistoryRecorder::fileBusyText()});
    }
    ASSERT_TRUE(eventually([this] { return rows().size() == 3; }));
    const std::vector<HistoryRecord> written = rows();
    EXPECT_EQ(written[1].cards, (std::array<int, 4>{1, 1, 4, 6}));
    EXPECT_EQ(written[2].cards, (std::array<int, 4>{2, 2, 2, 3}));
    QCoreApplication::processEvents();
    EXPECT_EQ(statusTexts, QStringList{HistoryRecorder::fileBusyText()});
}
