#include "HistoryRows.h"
#include "RawHistory.h"
#include "core/history/HistoryStore.h"
#include "support/KillChild.h"
#include "support/TempDataHome.h"

#include <QFileInfo>

#include <gtest/gtest.h>

#include <chrono>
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

// Question number n: its thinking time is n, so the rows tell whether any was lost or torn.
HistoryRecord question(std::int64_t n) {
    HistoryRecord q = played(4, static_cast<int>(n % 3), {1, 1, 4, 6}, QuestionOutcome::Right, n);
    q.hintRung = static_cast<int>(n % 4);
    q.solutionClass = QString::number(n);
    return q;
}

// Records questions numbered on from those already stored until it is killed. Runs in the
// forked child only and leaves by _exit.
[[noreturn]] void recordUntilKilled() {
    HistoryStore store;
    const auto stored = store.rowsFor(4);
    if (!stored) _exit(3);
    const auto deadline = Clock::now() + kChildLifetime;
    for (auto n = static_cast<std::int64_t>(stored->size()); Clock::now() < deadline; ++n)
        if (!store.record(question(n))) _exit(2);
    _exit(0);
}

}  // namespace

// However a history write is cut short by SIGKILL, the file afterwards is intact and holds
// every question recorded before, each complete, and nothing half-written.
TEST(HistoryCrashSafety, killedWritesLeaveAReadableFile) {
    TempDataHome home;
    HistoryStore store;
    ASSERT_TRUE(store.record(question(0)));
    // On the disk before any child counts the rows it numbers on from.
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
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) recordUntilKilled();

        ASSERT_NO_FATAL_FAILURE(killChildAfter(child, Milliseconds(waitMs(random))));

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
