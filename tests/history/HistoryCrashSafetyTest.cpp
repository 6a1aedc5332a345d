#include "HistoryRows.h"
#include "RawHistory.h"
#include "core/history/HistoryStore.h"
#include "support/KillChild.h"
#include "support/TempDataHome.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <chrono>
#include <poll.h>
#include <random>
#include <signal.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::milliseconds;

constexpr int kRounds = 60;
constexpr Milliseconds kLongestWait{300};
constexpr auto kChildLifetime = std::chrono::seconds(10);
// Far beyond the time a child takes to start writing, however loaded the machine.
constexpr Milliseconds kChildStartLimit{60'000};
// The longest wait for a write to be seen under way before the kill comes anyway.
constexpr Milliseconds kJournalLimit{5'000};

// Question number n: its thinking time is n, so the rows tell whether any was lost or torn.
HistoryRecord question(std::int64_t n) {
    HistoryRecord q = played(4, static_cast<int>(n % 3), {1, 1, 4, 6}, QuestionOutcome::Right, n);
    q.hintRung = static_cast<int>(n % 4);
    q.solutionClass = QString::number(n);
    return q;
}

// Records questions numbered on from those already stored until it is killed, and tells the
// parent through the pipe once the first one is queued. Runs in the forked child only and
// leaves by _exit.
[[noreturn]] void recordUntilKilled(int startedPipe) {
    HistoryStore store;
    const auto stored = store.rowsFor(4);
    if (!stored) _exit(3);
    const auto deadline = Clock::now() + kChildLifetime;
    auto n = static_cast<std::int64_t>(stored->size());
    if (!store.record(question(n++))) _exit(2);
    const char started = 1;
    if (write(startedPipe, &started, 1) != 1) _exit(4);
    for (; Clock::now() < deadline; ++n)
        if (!store.record(question(n))) _exit(2);
    _exit(0);
}

// Whether the child wrote its byte to the pipe within the limit.
bool childStarted(int startedPipe) {
    pollfd ready{startedPipe, POLLIN, 0};
    char started = 0;
    return poll(&ready, 1, static_cast<int>(kChildStartLimit.count())) == 1 &&
           read(startedPipe, &started, 1) == 1;
}

// Waits until a write is under way, as its journal shows, for at most the time given.
void waitForJournal(const QString& journal, Milliseconds limit) {
    const QByteArray path = QFile::encodeName(journal);
    const auto deadline = Clock::now() + limit;
    while (access(path.constData(), F_OK) != 0 && Clock::now() < deadline)
        std::this_thread::yield();
}

}  // namespace

// However a history write is cut short by SIGKILL, the file afterwards is intact and holds
// every question recorded before, each complete, and nothing half-written. The kills come
// after the child has started writing, however long the machine took to start it: half of
// them at a random moment, half the moment a write is seen under way.
TEST(HistoryCrashSafety, killedWritesLeaveAReadableFile) {
    TempDataHome home;
    HistoryStore store;
    ASSERT_TRUE(store.record(question(0)));
    // Writes are queued: reading waits for the first one, so every child finds it on disk.
    ASSERT_EQ(store.rowsFor(4).value_or(std::vector<HistoryRecord>{}).size(), 1u);

    const unsigned seed = std::random_device{}();
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    std::mt19937 random(seed);
    std::uniform_int_distribution<Milliseconds::rep> waitMs(0, kLongestWait.count());
    const QString journal = HistoryStore::filePath() + QStringLiteral("-journal");
    int interruptedWrites = 0;
    std::size_t lastCount = 1;

    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE(round);
        int startedPipe[2];
        ASSERT_EQ(pipe(startedPipe), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(startedPipe[0]);
            recordUntilKilled(startedPipe[1]);
        }
        close(startedPipe[1]);
        const bool started = childStarted(startedPipe[0]);
        close(startedPipe[0]);
        ASSERT_TRUE(started) << "the child did not start writing";

        if (round % 2 == 0) {
            ASSERT_NO_FATAL_FAILURE(killChildAfter(child, Milliseconds(waitMs(random))));
        } else {
            waitForJournal(journal, kJournalLimit);
            ASSERT_NO_FATAL_FAILURE(killChild(child));
        }

        if (QFileInfo::exists(journal)) ++interruptedWrites;
        const auto rows = store.rowsFor(4);
        ASSERT_TRUE(rows.has_value());
        ASSERT_GE(rows->size(), lastCount);
        for (std::size_t n = 0; n < rows->size(); ++n)
            ASSERT_EQ((*rows)[n], question(static_cast<std::int64_t>(n))) << n;
        ASSERT_EQ(rawhistory::query("PRAGMA integrity_check"), QStringList{"ok"});
        lastCount = rows->size();
    }
    // Proof that the rounds tested something: kills landed in the middle of writes, and
    // other writes completed.
    EXPECT_GT(interruptedWrites, 0);
    EXPECT_GT(lastCount, 1u);
    RecordProperty("interruptedWrites", interruptedWrites);
    RecordProperty("questionsRecorded", static_cast<int>(lastCount));
}
