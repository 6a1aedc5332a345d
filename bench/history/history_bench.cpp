// Speed of the history at 1k, 100k and 1M questions (see HistoryGenerator.h for their shape),
// for the most-played profile at the beginner level: the statistics window's figures, the
// practice choice, one question written, and the move of a version-2 file to the current
// layout. The files are generated once into $TMPDIR/zorbanix-history-bench and reused.
// Run with --benchmark_repetitions=N --benchmark_report_aggregates_only=true for medians.

#include "HistoryGenerator.h"
#include "core/history/HistorySchema.h"
#include "core/history/HistoryStore.h"
#include "core/sqlite/SqliteConnection.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimeZone>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <map>

namespace {

QString benchFolder() {
    return QDir::tempPath() + QStringLiteral("/zorbanix-history-bench");
}

// The generated file of that size and layout, made on first use.
QString generated(long long rows, int version) {
    const QString path = benchFolder() + QStringLiteral("/v%1-%2.db").arg(version).arg(rows);
    if (!QFileInfo::exists(path)) {
        QDir().mkpath(benchFolder());
        HistoryShape shape;
        shape.rows = rows;
        shape.version = version;
        if (!generateHistory(path, shape)) std::abort();
    }
    return path;
}

// The game's history.db, a fresh copy of the generated file of that size.
void placeHistory(long long rows) {
    static long long placed = -1;
    if (placed == rows) return;
    qputenv("XDG_DATA_HOME", (benchFolder() + QStringLiteral("/home")).toUtf8());
    const QString target = HistoryStore::filePath();
    QDir().mkpath(QFileInfo(target).path());
    QFile::remove(target);
    if (!QFile::copy(generated(rows, kHistorySchemaVersion), target)) std::abort();
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
    placed = rows;
}

void sizes(benchmark::internal::Benchmark* bench) {
    bench->ArgName("rows")->Arg(1'000)->Arg(100'000)->Arg(1'000'000);
    bench->Unit(benchmark::kMillisecond);
}

void BM_FiguresReady(benchmark::State& state) {
    placeHistory(state.range(0));
    HistoryStore store;
    for (auto _ : state) {
        auto figures = store.levelFigures(kMostPlayedProfile, 0, QDate::currentDate());
        if (!figures) state.SkipWithError("unreadable");
        benchmark::DoNotOptimize(figures);
    }
}
BENCHMARK(BM_FiguresReady)->Apply(sizes);

void BM_PracticeChoice(benchmark::State& state) {
    placeHistory(state.range(0));
    HistoryStore store;
    for (auto _ : state) {
        auto hands = store.practiceHands(kMostPlayedProfile, 0);
        if (!hands || hands->empty()) state.SkipWithError("nothing chosen");
        benchmark::DoNotOptimize(hands);
    }
}
BENCHMARK(BM_PracticeChoice)->Apply(sizes);

HistoryRecord aQuestion() {
    HistoryRecord q;
    q.profile = kMostPlayedProfile;
    q.questionText = "123b3b8b8";
    q.cards = {3, 3, 8, 8};
    q.thinkingMs = 12'345;
    q.playedAt = QDateTime::currentDateTime();
    return q;
}

// What the interface thread pays for one question: handing it to the writing thread.
void BM_OneWriteQueued(benchmark::State& state) {
    placeHistory(state.range(0));
    HistoryStore store;
    const HistoryRecord q = aQuestion();
    for (auto _ : state)
        if (!store.record(q)) state.SkipWithError("refused");
}
BENCHMARK(BM_OneWriteQueued)->Apply(sizes);

// One question until it is on the disk (synced journal), on the writing thread; the
// practice-free delete of an absent profile only waits for the queue and changes nothing.
void BM_OneWriteOnDisk(benchmark::State& state) {
    placeHistory(state.range(0));
    HistoryStore store;
    const HistoryRecord q = aQuestion();
    for (auto _ : state)
        if (!store.record(q) || !store.clearProfile(99)) state.SkipWithError("not written");
}
BENCHMARK(BM_OneWriteOnDisk)->Apply(sizes);

void BM_MigrationFromVersionTwo(benchmark::State& state) {
    const QString source = generated(state.range(0), 2);
    const QString copy = benchFolder() + QStringLiteral("/migrating.db");
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(copy);
        if (!QFile::copy(source, copy)) std::abort();
        state.ResumeTiming();
        SqliteConnection db(copy, SqliteConnection::Access::ReadWrite);
        if (!db.useSyncedJournal() || !migrateHistorySchema(db)) state.SkipWithError("failed");
    }
}
BENCHMARK(BM_MigrationFromVersionTwo)->Apply(sizes)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
