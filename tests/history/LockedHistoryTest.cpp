// Another program keeping history.db locked loses no question played: not at the first write
// of a run, not when the game ends while the lock lasts, not when the game is killed.

#include "HistoryRows.h"
#include "core/history/HistoryQueueFile.h"
#include "core/history/HistoryStore.h"
#include "support/StoreWriteLock.h"
#include "support/TempDataHome.h"

#include <QFileInfo>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <condition_variable>
#include <csignal>
#include <mutex>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using namespace std::chrono_literals;
using WriteProblem = HistoryStore::WriteProblem;

constexpr int kProfile = 4;

// The questions of one round, each with cards of its own.
std::vector<HistoryRecord> round(int count) {
    std::vector<HistoryRecord> questions;
    for (int k = 0; k < count; ++k)
        questions.push_back(played(kProfile, 0, {1, 2, 3, 1 + k}, QuestionOutcome::Right, 1000));
    return questions;
}

// A history written by an earlier game, holding the first question of the round.
void writeEarlierHistory(const HistoryRecord& first) {
    HistoryStore earlier;
    ASSERT_TRUE(earlier.record(first));
    const auto rows = earlier.rowsFor(kProfile);
    ASSERT_TRUE(rows.has_value());
    ASSERT_EQ(rows->size(), 1u);
}

// The profile's rows once the store has written the given number, or what it holds after a
// few seconds.
std::vector<HistoryRecord> rowsOnceThere(HistoryStore& store, std::size_t expected) {
    const auto deadline = std::chrono::steady_clock::now() + 15s;
    std::vector<HistoryRecord> rows;
    while (std::chrono::steady_clock::now() < deadline) {
        rows = store.rowsFor(kProfile).value_or(std::vector<HistoryRecord>{});
        if (rows.size() >= expected) break;
        std::this_thread::sleep_for(50ms);
    }
    return rows;
}

// Another program's exclusive lock on the history, held until released.
class HeldLock {
public:
    HeldLock() {
        const QByteArray path = HistoryStore::filePath().toUtf8();
        if (sqlite3_open_v2(path.constData(), &m_db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
            return;
        sqlite3_busy_timeout(m_db, 2000);
        m_locked = sqlite3_exec(m_db, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    ~HeldLock() { release(); }
    HeldLock(const HeldLock&) = delete;
    HeldLock& operator=(const HeldLock&) = delete;

    bool isLocked() const { return m_locked; }
    void release() {
        if (m_db) sqlite3_exec(m_db, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(m_db);
        m_db = nullptr;
    }

private:
    sqlite3* m_db = nullptr;
    bool m_locked = false;
};

// Each test starts from a history an earlier game left, holding the first question of a
// round of six.
class LockedHistory : public testing::Test {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(writeEarlierHistory(questions[0])); }

    TempDataHome home;
    const std::vector<HistoryRecord> questions = round(6);
};

}  // namespace

// A history an earlier game left, locked by another program before this run's first write:
// every step of the write, opening the file included, meets the lock as a lock. The store
// says Busy, never Failed, and every question arrives, in order, once the lock is gone.
TEST_F(LockedHistory, aLockBeforeTheFirstWriteIsBusyAndLosesNothing) {
    HistoryStore store;
    std::mutex mutex;
    std::vector<WriteProblem> problems;
    store.setProblemListener([&](WriteProblem problem) {
        const std::lock_guard lock(mutex);
        problems.push_back(problem);
    });
    {
        StoreWriteLock lock(3000ms, HistoryStore::filePath());
        ASSERT_TRUE(lock.isLocked());
        for (std::size_t k = 1; k < questions.size(); ++k) ASSERT_TRUE(store.record(questions[k]));
    }
    EXPECT_EQ(rowsOnceThere(store, questions.size()), questions);
    const std::lock_guard lock(mutex);
    ASSERT_FALSE(problems.empty());
    for (const WriteProblem problem : problems) EXPECT_EQ(problem, WriteProblem::Busy);
}

// The game ends (退出 or closing the window) while the lock lasts: the store gives up after a
// bounded wait, keeping the questions not yet written, and the next start writes them.
TEST_F(LockedHistory, questionsLeftWhenTheGameEndsAreWrittenByTheNextStart) {
    HeldLock lock;
    ASSERT_TRUE(lock.isLocked());
    {
        HistoryStore store;
        for (std::size_t k = 1; k < questions.size(); ++k) ASSERT_TRUE(store.record(questions[k]));
    }
    EXPECT_TRUE(QFileInfo(HistoryQueueFile::filePath()).isFile());
    lock.release();

    HistoryStore nextStart;
    EXPECT_EQ(rowsOnceThere(nextStart, questions.size()), questions);
    EXPECT_EQ(HistoryQueueFile().count(), 0);
}

// A game killed while its questions wait for the locked history loses none that left the
// table: the next start writes them all, each once.
TEST_F(LockedHistory, aKilledGameLosesNoQuestionThatLeftTheTable) {
    HeldLock lock;
    ASSERT_TRUE(lock.isLocked());
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        HistoryStore store;
        for (std::size_t k = 1; k < questions.size(); ++k) store.record(questions[k]);
        // Returns once the writes wait for the lock.
        store.rowsFor(kProfile);
        if (::write(ready[1], "k", 1) != 1) _exit(2);
        for (;;) ::pause();
    }
    char signal = 0;
    ASSERT_EQ(::read(ready[0], &signal, 1), 1);
    ASSERT_EQ(::kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ::close(ready[0]);
    ::close(ready[1]);
    lock.release();

    HistoryStore nextStart;
    EXPECT_EQ(rowsOnceThere(nextStart, questions.size()), questions);
}

// Questions that come while a write waits for the lock are kept in the queue file before the
// store says its writes wait out the lock: what a killed game leaves behind is all there.
TEST_F(LockedHistory, questionsThatComeDuringALockedWriteAreKeptBeforeTheWaitEnds) {
    HeldLock lock;
    ASSERT_TRUE(lock.isLocked());
    HistoryStore store;
    std::mutex mutex;
    std::condition_variable turnedAway;
    bool busy = false;
    store.setProblemListener([&](WriteProblem) {
        const std::lock_guard guard(mutex);
        busy = true;
        turnedAway.notify_all();
    });
    ASSERT_TRUE(store.record(questions[1]));
    {
        std::unique_lock guard(mutex);
        ASSERT_TRUE(turnedAway.wait_for(guard, 10s, [&] { return busy; }));
    }
    for (std::size_t k = 2; k < questions.size(); ++k) ASSERT_TRUE(store.record(questions[k]));
    store.rowsFor(kProfile);
    EXPECT_EQ(HistoryQueueFile().count(), static_cast<long long>(questions.size() - 1));
}

// Clearing a profile while another program keeps the history locked answers at once that it
// could not, without holding the window for the usual wait: here the lock ends 1.5 s later,
// and clearing has given up before. Cleared once the lock is gone, the profile's questions
// still waiting in the queue file go too.
TEST_F(LockedHistory, clearingALockedHistoryGivesUpAtOnceAndClearsTheQueueToo) {
    HistoryStore store;
    {
        StoreWriteLock lock(1500ms, HistoryStore::filePath());
        ASSERT_TRUE(lock.isLocked());
        ASSERT_TRUE(store.record(questions[1]));
        EXPECT_FALSE(store.clearProfile(kProfile));
    }
    EXPECT_TRUE(store.clearProfile(kProfile));
    std::this_thread::sleep_for(1500ms);
    EXPECT_EQ(store.rowsFor(kProfile), std::vector<HistoryRecord>{});
}
