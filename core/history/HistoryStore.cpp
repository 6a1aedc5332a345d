#include "core/history/HistoryStore.h"

#include "core/history/HistoryRecord.h"
#include "core/history/HistorySchema.h"
#include "core/sqlite/SqliteConnection.h"
#include "core/sqlite/SqliteTransaction.h"
#include "core/store/SqliteKeyValueStore.h"
#include "core/store/UserFolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPromise>
#include <QThreadPool>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>  // says whether the C library is glibc
#include <iterator>
#include <limits>
#include <mutex>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <utility>
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

constexpr std::size_t kCardCount = 4;
// More questions than anyone plays while the file stays locked; beyond them new ones are
// skipped rather than held in memory without end.
constexpr std::size_t kMostQueued = 100'000;
// How long a write that met a locked file waits before it tries again.
constexpr std::chrono::milliseconds kBusyRetry{1000};
// The questions are safe in the queue file meanwhile: a write gives way to another program's
// lock sooner than a read, so that reads and clearing wait for it less.
constexpr std::chrono::milliseconds kWriteBusyWait{500};
constexpr std::chrono::milliseconds kClearBusyWait{250};

// A column's integer as an int when it fits one; a value outside is never narrowed into a
// valid-looking one.
std::optional<int> intColumn(const SqliteStatement& row, int column) {
    const std::int64_t value = row.integer(column);
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(value);
}

constexpr const char* kColumns =
    "SELECT profile, level, question, card1, card2, card3, card4, outcome, thinking_ms,"
    " played_ms, utc_offset_min, hint_rung, solution_class, practice, daily_day, daily_median_ms"
    " FROM questions";
// At one level the index gives the rows in order; all levels are rarely read.
const std::string kSelectLevel =
    std::string(kColumns) + " WHERE profile = ?1 AND level = ?2 ORDER BY played_ms, id";
const std::string kSelectAll = std::string(kColumns) + " WHERE profile = ?1 ORDER BY played_ms, id";

std::optional<QDateTime> playedAt(const SqliteStatement& row) {
    const std::int64_t ms = row.integer(9);
    const std::int64_t offsetMin = row.integer(10);
    if (ms < 0 || ms > kLatestPlayedMs || offsetMin < -kWidestOffsetSeconds / 60 ||
        offsetMin > kWidestOffsetSeconds / 60)
        return std::nullopt;
    return QDateTime::fromMSecsSinceEpoch(ms, Qt::OffsetFromUTC, static_cast<int>(offsetMin * 60));
}

std::optional<HistoryRecord> readRow(const SqliteStatement& row) {
    HistoryRecord q;
    std::array<std::optional<int>, 7> numbers = {
        intColumn(row, 0), intColumn(row, 1), intColumn(row, 3), intColumn(row, 4),
        intColumn(row, 5), intColumn(row, 6), intColumn(row, 11)};
    if (std::any_of(numbers.begin(), numbers.end(), [](const auto& n) { return !n; }))
        return std::nullopt;
    q.profile = *numbers[0];
    q.level = *numbers[1];
    q.questionText = row.text(2).toStdString();
    for (std::size_t k = 0; k < kCardCount; ++k) q.cards[k] = *numbers[2 + k];
    const auto outcome = outcomeFromCode(row.text(7));
    if (!outcome) return std::nullopt;
    q.outcome = *outcome;
    q.thinkingMs = row.integer(8);
    const auto at = playedAt(row);
    if (!at) return std::nullopt;
    q.playedAt = *at;
    q.hintRung = *numbers[6];
    if (!row.isNull(12)) q.solutionClass = row.text(12);
    q.practice = row.integer(13) != 0;
    if (!row.isNull(14))
        q.daily = DailyMark{kFirstDailyDay.addDays(row.integer(14)), row.integer(15)};
    if (!isSaneRecord(q)) return std::nullopt;
    return q;
}

}  // namespace

// The writing thread and what it shares with the callers. The queue and the flags are
// guarded by mutex, which is never held while SQLite works; the connection by
// connectionMutex, which the writing thread holds while it writes.
struct HistoryStore::Writer {
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<HistoryRecord> queue;
    bool writing = false;
    // Questions in the queue file wait to be moved into a history that was busy.
    bool retry = false;
    bool waitingOutBusy = false;
    bool stopping = false;
    ProblemListener listener;
    std::thread thread;

    std::mutex connectionMutex;
};

const std::chrono::milliseconds HistoryStore::kReadBusyWait = SqliteConnection::kBusyTimeout;

namespace {

// As many read connections as reads run aside at once are kept between reads.
constexpr std::size_t kKeptReaders = 2;

// A read connection no read uses, with the opening of the store's connection it was opened
// beside (see HistoryStore::m_dbOpenings).
struct IdleReader {
    std::unique_ptr<SqliteConnection> connection;
    std::uint64_t opening = 0;
};

}  // namespace

// The reads that run aside on the store's own threads. Once the store goes, stop is set: a
// read that runs gives up within a few thousand steps of SQLite's work. The read connections
// between reads are kept in idle, guarded by idleMutex: a connection parses the file's schema,
// triggers and all, before its first statement, which costs more than a small history's read.
struct HistoryStore::Reads {
    std::atomic<bool> stop{false};
    QThreadPool pool;
    std::mutex idleMutex;
    std::vector<IdleReader> idle;
};

// A read connection used by one read, on the read's thread, and kept for the next read when
// it ends outside a transaction. SQLite serializes nothing on it: it is only ever passed
// from one thread to another through idleMutex.
class HistoryStore::LentReader {
public:
    LentReader() = default;
    LentReader(Reads& reads, IdleReader reader) : m_reads(&reads), m_reader(std::move(reader)) {}
    ~LentReader() {
        if (!m_reader.connection || m_reader.connection->inTransaction()) return;
        const std::lock_guard lock(m_reads->idleMutex);
        if (m_reads->idle.size() < kKeptReaders) m_reads->idle.push_back(std::move(m_reader));
    }
    LentReader(const LentReader&) = delete;
    LentReader& operator=(const LentReader&) = delete;

    explicit operator bool() const { return m_reader.connection != nullptr; }
    SqliteConnection& operator*() const { return *m_reader.connection; }

private:
    Reads* m_reads = nullptr;
    IdleReader m_reader;
};

HistoryStore::HistoryStore()
    : m_writer(std::make_unique<Writer>()), m_reads(std::make_unique<Reads>()) {
    // A second read, of another level, need not wait for the first.
    m_reads->pool.setMaxThreadCount(2);
    // Questions an earlier run kept but could not write, because the history was locked when
    // it ended, are written now.
    if (fileIdentityAt(HistoryQueueFile::filePath())) {
        m_writer->retry = true;
        m_writer->thread = std::thread([this] { writeQueued(); });
    }
}

HistoryStore::~HistoryStore() {
    m_reads->stop = true;
    m_reads->pool.clear();
    m_reads->pool.waitForDone();
    {
        const std::lock_guard lock(m_writer->mutex);
        m_writer->stopping = true;
    }
    m_writer->changed.notify_all();
    if (m_writer->thread.joinable()) m_writer->thread.join();
}

QString HistoryStore::filePath() {
    const QString folder = gameDataFolder();
    return folder.isEmpty() ? QString() : folder + QStringLiteral("/history.db");
}

void HistoryStore::setProblemListener(ProblemListener listener) {
    const std::lock_guard lock(m_writer->mutex);
    m_writer->listener = std::move(listener);
}

SqliteConnection* HistoryStore::connection(Purpose purpose, std::chrono::milliseconds busyWait) {
    m_connectingBusy = false;
    const QString path = filePath();
    if (purpose == Purpose::Read && !fileIdentityAt(path)) {
        m_db.reset();
        return nullptr;
    }
    if (!m_db || !m_db->servesFileAt(path)) {
        m_db.reset();
        if (purpose == Purpose::Write && !QDir().mkpath(QFileInfo(path).path())) return nullptr;
        m_db = SqliteConnection::openPrivate(path, purpose == Purpose::Write);
        ++m_dbOpenings;
        if (m_db) m_db->setBusyTimeout(busyWait);
        // As in the progress store: a synced rollback journal, so an interrupted write leaves
        // the file as it was before that question. Setting it reads the file, which another
        // program may keep locked.
        if (m_db && !m_db->useSyncedJournal()) {
            m_connectingBusy = m_db->failedBusy();
            m_db.reset();
        }
    } else {
        m_db->setBusyTimeout(busyWait);
    }
    if (!m_db) return nullptr;
    // Also for a kept connection: another game may have moved the file on meanwhile. A large
    // file of an older layout takes seconds; a read gives that up when the store goes.
    if (purpose == Purpose::Read) m_db->stopWhen(&m_reads->stop);
    const bool current = migrateHistorySchema(*m_db);
    m_db->stopWhen(nullptr);
    return current ? m_db.get() : nullptr;
}

bool HistoryStore::isWritablePlace() {
    const QString path = filePath();
    if (!QDir().mkpath(QFileInfo(path).path())) return false;
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) != 0 || S_ISREG(info.st_mode);
}

bool HistoryStore::record(const HistoryRecord& question) {
    HistoryRecord q = question;
    // A question left on the table for longer is kept, as thinking for a whole day.
    q.thinkingMs = std::min(q.thinkingMs, kMostThinkingMs);
    if (!isSaneRecord(q) || !isWritablePlace()) return false;
    {
        const std::lock_guard lock(m_writer->mutex);
        if (m_writer->queue.size() >= kMostQueued) return false;
        m_writer->queue.push_back(std::move(q));
        // Whoever waits for the writes waits again, until this question is kept too.
        m_writer->waitingOutBusy = false;
        if (!m_writer->thread.joinable()) m_writer->thread = std::thread([this] { writeQueued(); });
    }
    m_writer->changed.notify_all();
    return true;
}

HistoryStore::BatchResult HistoryStore::writeBatch(const std::deque<HistoryRecord>& batch) {
    const std::lock_guard lock(m_writer->connectionMutex);
    // A start with nothing left over never touches the history.
    if (batch.empty() && m_queueFile.count() == 0) return {WriteResult::Written, true};
    const bool kept = batch.empty() || m_queueFile.keep(batch);
    const auto failure = [this] {
        return m_connectingBusy || (m_db && m_db->failedBusy()) ? WriteResult::Busy
                                                                : WriteResult::Failed;
    };
    WriteResult result = WriteResult::Failed;
    SqliteConnection* db = connection(Purpose::Write, kWriteBusyWait);
    if (!db) {
        result = failure();
    } else if (kept) {
        result = m_queueFile.moveInto(*db) ? WriteResult::Written : failure();
    } else {
        const std::string insert = std::string("INSERT INTO questions(") + kQuestionColumns +
                                   ") VALUES(" + kQuestionParameters + ")";
        SqliteTransaction transaction(*db);
        result = transaction.isOpen() && insertQuestions(*db, insert.c_str(), batch) &&
                         refreshSolveMedians(*db) && transaction.commit()
                     ? WriteResult::Written
                     : failure();
    }
    // A history that cannot take questions for another reason than a lock drops them, as
    // it would have dropped them unkept.
    if (result == WriteResult::Failed && kept) m_queueFile.forget();
    return {result, kept};
}

void HistoryStore::writeQueued() {
    Writer& w = *m_writer;
    std::unique_lock lock(w.mutex);
    // Questions of the last tries that could neither be written nor kept.
    std::size_t lost = 0;
    for (;;) {
        w.changed.wait(lock, [&w] { return w.stopping || !w.queue.empty() || w.retry; });
        if (w.queue.empty() && !w.retry) return;
        // Everything queued so far goes in one transaction.
        std::deque<HistoryRecord> batch = std::move(w.queue);
        w.queue.clear();
        w.retry = false;
        w.writing = true;
        lock.unlock();
        const BatchResult written = writeBatch(batch);
        lock.lock();
        w.writing = false;
        const bool busy = written.result == WriteResult::Busy;
        // Questions that came during a try the lock turned away are not kept yet: the loop goes
        // round at once to keep them before the writer says it waits out the lock.
        w.waitingOutBusy = busy && (w.queue.empty() || !written.kept);
        w.retry = busy && written.kept;
        if (busy && !written.kept) {
            if (w.stopping)
                lost += batch.size();
            else
                w.queue.insert(w.queue.begin(), std::make_move_iterator(batch.begin()),
                               std::make_move_iterator(batch.end()));
        }
        if (written.result != WriteResult::Written && w.listener)
            w.listener(busy ? WriteProblem::Busy : WriteProblem::Failed);
        w.changed.notify_all();
        // At the end, once more for what was queued during the last try, then no more.
        if (w.stopping && w.queue.empty()) {
            lock.unlock();
            reportUnwritten(lost);
            return;
        }
        // A question that comes meanwhile is kept in the queue file at once.
        if (busy)
            w.changed.wait_for(lock, kBusyRetry, [&w] { return w.stopping || !w.queue.empty(); });
    }
}

void HistoryStore::reportUnwritten(std::size_t lost) {
    const std::lock_guard lock(m_writer->connectionMutex);
    const QByteArray history = QFile::encodeName(filePath());
    if (const auto waiting = m_queueFile.count(); waiting && *waiting > 0)
        std::fprintf(stderr,
                     "zorbanix: %lld questions played wait in %s, because another program keeps "
                     "%s locked; the next start writes them into the history\n",
                     *waiting, QFile::encodeName(HistoryQueueFile::filePath()).constData(),
                     history.constData());
    if (lost > 0)
        std::fprintf(stderr, "zorbanix: %zu questions played could not be kept and are lost\n",
                     lost);
}

void HistoryStore::waitForQueued() {
    Writer& w = *m_writer;
    std::unique_lock lock(w.mutex);
    w.changed.wait(
        lock, [&w] { return (w.queue.empty() && !w.writing && !w.retry) || w.waitingOutBusy; });
}

std::optional<std::vector<HistoryRecord>> HistoryStore::rowsFor(int profile,
                                                                std::optional<int> level) {
    waitForQueued();
    const std::lock_guard lock(m_writer->connectionMutex);
    if (!fileIdentityAt(filePath())) return std::vector<HistoryRecord>{};
    SqliteConnection* db = connection(Purpose::Read);
    if (!db) return std::nullopt;
    SqliteStatement select = db->prepare(level ? kSelectLevel.c_str() : kSelectAll.c_str());
    select.bind(1, profile);
    if (level) select.bind(2, *level);
    std::vector<HistoryRecord> rows;
    while (select.next())
        if (auto q = readRow(select)) rows.push_back(std::move(*q));
    if (select.failed()) return std::nullopt;
    return rows;
}

HistoryStore::LentReader HistoryStore::lendReader(bool& absent) {
    waitForQueued();
    const std::lock_guard lock(m_writer->connectionMutex);
    absent = !fileIdentityAt(filePath());
    if (absent || !connection(Purpose::Read)) return {};
    {
        // A kept reader serves the file the store's connection serves: opened beside the same
        // connection, it reads the same file, whatever has happened at its place since.
        const std::lock_guard idleLock(m_reads->idleMutex);
        std::erase_if(m_reads->idle,
                      [this](const IdleReader& r) { return r.opening != m_dbOpenings; });
        if (!m_reads->idle.empty()) {
            IdleReader kept = std::move(m_reads->idle.back());
            m_reads->idle.pop_back();
            return {*m_reads, std::move(kept)};
        }
    }
    auto reader =
        std::make_unique<SqliteConnection>(filePath(), SqliteConnection::Access::ReadOnly);
    // The medians' work table stays in memory, not in a file of its own.
    if (!reader->isOpen() || !reader->execute("PRAGMA temp_store = MEMORY")) return {};
    reader->stopWhen(&m_reads->stop);
    return {*m_reads, {std::move(reader), m_dbOpenings}};
}

std::optional<LevelFigures> HistoryStore::levelFigures(int profile, int level, QDate today) {
    bool absent = false;
    const LentReader reader = lendReader(absent);
    if (absent) return LevelFigures{};
    if (!reader) return std::nullopt;
    // What the read frees is given back when the window that asked for it closes, not here,
    // where it would hold back the figures.
    return readLevelFigures(*reader, profile, level, today);
}

QFuture<std::optional<LevelFigures>> HistoryStore::levelFiguresAside(int profile, int level,
                                                                     QDate today) {
    // A task the pool drops unstarted drops its promise, which cancels the future.
    auto promise = std::make_shared<QPromise<std::optional<LevelFigures>>>();
    QFuture<std::optional<LevelFigures>> figures = promise->future();
    promise->start();
    m_reads->pool.start([this, promise, profile, level, today] {
        promise->addResult(levelFigures(profile, level, today));
        promise->finish();
    });
    return figures;
}

std::optional<std::vector<PracticeHand>> HistoryStore::practiceHands(int profile, int level) {
    bool absent = false;
    const LentReader reader = lendReader(absent);
    if (absent) return std::vector<PracticeHand>{};
    if (!reader) return std::nullopt;
    // Its reads are a few megabytes; giving them back would cost more time than it saves.
    return readPracticeHands(*reader, profile, level);
}

std::optional<std::vector<DailyHandResult>> HistoryStore::dailyResults(int profile) {
    bool absent = false;
    const LentReader reader = lendReader(absent);
    if (absent) return std::vector<DailyHandResult>{};
    if (!reader) return std::nullopt;
    return readDailyResults(*reader, profile);
}

QFuture<std::optional<std::vector<DailyHandResult>>> HistoryStore::dailyResultsAside(int profile) {
    using Results = std::optional<std::vector<DailyHandResult>>;
    auto promise = std::make_shared<QPromise<Results>>();
    QFuture<Results> results = promise->future();
    promise->start();
    m_reads->pool.start([this, promise, profile] {
        promise->addResult(dailyResults(profile));
        promise->finish();
    });
    return results;
}

bool HistoryStore::clearProfile(int profile) {
    waitForQueued();
    const std::lock_guard lock(m_writer->connectionMutex);
    if (!fileIdentityAt(filePath())) return m_queueFile.forget(profile);
    SqliteConnection* db = connection(Purpose::Write, kClearBusyWait);
    if (!db) return false;
    SqliteTransaction transaction(*db);
    return transaction.isOpen() &&
           db->prepare("DELETE FROM questions WHERE profile = ?1").bind(1, profile).run() &&
           db->prepare("DELETE FROM rounds WHERE profile = ?1").bind(1, profile).run() &&
           transaction.commit() && m_queueFile.forget(profile);
}

bool HistoryStore::recordTimedRound(const TimedRoundRecord& round) {
    if (!isSaneTimedRound(round) || !isWritablePlace()) return false;
    waitForQueued();
    const std::lock_guard lock(m_writer->connectionMutex);
    SqliteConnection* db = connection(Purpose::Write, kWriteBusyWait);
    return db && writeTimedRound(*db, round);
}

std::optional<std::vector<TimedRoundRecord>> HistoryStore::bestTimedRounds() {
    waitForQueued();
    const std::lock_guard lock(m_writer->connectionMutex);
    if (!fileIdentityAt(filePath())) return std::vector<TimedRoundRecord>{};
    SqliteConnection* db = connection(Purpose::Read);
    if (!db) return std::nullopt;
    return readBestTimedRounds(*db);
}

void giveBackFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}
