/*
 * Keeps questions in a SQLite file of their own until they can go into the history. keep, count
 * and forget share one cached connection. connection() opens it, reuses it while it serves the
 * file at the path, and adds the daily columns to an older file. moveInto instead attaches the
 * queue file to the history's connection, then copies, deletes and refreshes medians in one
 * transaction.
 */
#include "core/history/HistoryQueueFile.h"

#include "core/history/HistoryRecord.h"
#include "core/history/HistorySchema.h"
#include "core/sqlite/SqliteConnection.h"
#include "core/sqlite/SqliteTransaction.h"
#include "core/store/UserFolders.h"

#include <string>

namespace {

// The queue table uses the history's column list, so kMove can copy the rows column by column by
// name.
const std::string kCreate =
    std::string("CREATE TABLE IF NOT EXISTS questions(") + kQuestionColumns + ")";
const std::string kKeep = std::string("INSERT INTO questions(") + kQuestionColumns + ") VALUES(" +
                          kQuestionParameters + ")";
// A queue file an earlier game kept has the columns before the hand of the day's.
constexpr int kColumnsBeforeDaily = 14;
// The columns are added without a type. Rows kept before get NULL in both, as a question that is
// not a hand of the day does.
constexpr char kAddDaily[] =
    "ALTER TABLE questions ADD COLUMN daily_day;"
    " ALTER TABLE questions ADD COLUMN daily_median_ms;";
// Ordering by rowid keeps the questions in the order they were kept.
const std::string kMove = std::string("INSERT INTO main.questions(") + kQuestionColumns +
                          ") SELECT " + kQuestionColumns + " FROM queued.questions ORDER BY rowid";

// The queue file attached to the history's connection as "queued", for one move.
class Attached {
public:
    // Attaching and both settings must all succeed for isAttached to be true.
    Attached(SqliteConnection& db, const QString& path) : m_db(db) {
        m_attached = db.prepare("ATTACH DATABASE ?1 AS queued").bind(1, path).run() &&
                     db.execute(
                         "PRAGMA queued.journal_mode = DELETE;"
                         " PRAGMA queued.synchronous = FULL;");
    }
    ~Attached() { m_db.execute("DETACH DATABASE queued"); }
    Attached(const Attached&) = delete;
    Attached& operator=(const Attached&) = delete;
    bool isAttached() const { return m_attached; }

private:
    SqliteConnection& m_db;
    bool m_attached = false;
};

}  // namespace

bool insertQuestions(SqliteConnection& db, const char* sql,
                     const std::deque<HistoryRecord>& questions) {
    SqliteStatement insert = db.prepare(sql);
    for (const HistoryRecord& q : questions) {
        // Resetting before binding lets one prepared statement serve every question.
        insert.reset();
        insert.bind(1, q.profile).bind(2, q.level);
        insert.bind(3, QString::fromLatin1(q.questionText.data(),
                                           static_cast<qsizetype>(q.questionText.size())));
        // Card k goes to ?(4 + k): the third card, k = 2, goes to ?6.
        for (std::size_t k = 0; k < q.cards.size(); ++k)
            insert.bind(4 + static_cast<int>(k), q.cards[k]);
        insert.bind(8, outcomeCode(q.outcome)).bind(9, q.thinkingMs);
        insert.bind(10, std::int64_t{q.playedAt.toMSecsSinceEpoch()});
        // The offset is stored in minutes: UTC+8, 28800 seconds, is 480.
        insert.bind(11, q.playedAt.offsetFromUtc() / 60);
        insert.bind(12, q.hintRung).bind(13, q.solutionClass).bind(14, q.practice ? 1 : 0);
        // The day is stored as days after kFirstDailyDay, by Julian day difference: 1970-01-02 is
        // 1. Other questions store NULL in both columns.
        if (q.daily)
            insert.bind(15, std::int64_t{q.daily->day.toJulianDay() - kFirstDailyDay.toJulianDay()})
                .bind(16, q.daily->peopleMedianMs);
        else
            insert.bindNull(15).bindNull(16);
        if (!insert.run()) return false;
    }
    return true;
}

HistoryQueueFile::HistoryQueueFile() = default;
HistoryQueueFile::~HistoryQueueFile() = default;

QString HistoryQueueFile::filePath() {
    const QString folder = gameDataFolder();
    return folder.isEmpty() ? QString() : folder + QStringLiteral("/history-queue.db");
}

SqliteConnection* HistoryQueueFile::connection(bool create) {
    const QString path = filePath();
    // Without create, a missing file also drops any cached connection, so no connection goes on
    // serving a file that is gone.
    if (!create && !fileIdentityAt(path)) {
        m_db.reset();
        return nullptr;
    }
    if (m_db && m_db->servesFileAt(path)) return m_db.get();
    m_db = SqliteConnection::openPrivate(path, create);
    if (!m_db || !m_db->useSyncedJournal() || !m_db->execute(kCreate.c_str())) {
        m_db.reset();
        return nullptr;
    }
    // A file with the fourteen older columns gets the two daily ones. An unreadable count or a
    // failed upgrade leaves no connection, and nullptr is returned.
    const std::optional<int> columns = m_db->tableColumnCount(QStringLiteral("questions"));
    if (!columns || (*columns == kColumnsBeforeDaily && !m_db->execute(kAddDaily))) m_db.reset();
    return m_db.get();
}

bool HistoryQueueFile::keep(const std::deque<HistoryRecord>& questions) {
    SqliteConnection* db = connection(true);
    if (!db) return false;
    SqliteTransaction transaction(*db);
    // The commit runs only when every insert succeeded.
    return transaction.isOpen() && insertQuestions(*db, kKeep.c_str(), questions) &&
           transaction.commit();
}

std::optional<long long> HistoryQueueFile::count() {
    // A missing file counts as zero questions and is not created.
    if (!fileIdentityAt(filePath())) return 0;
    SqliteConnection* db = connection(false);
    if (!db) return std::nullopt;
    SqliteStatement count = db->prepare("SELECT count(*) FROM questions");
    if (!count.next()) return std::nullopt;
    return count.integer(0);
}

bool HistoryQueueFile::moveInto(SqliteConnection& db) {
    const auto kept = count();
    // An empty queue succeeds without attaching. An unreadable count fails, but only after the
    // attachment has been tried.
    if (kept && *kept == 0) return true;
    // Declared before the transaction, the attachment outlives it, so detaching comes after the
    // commit or its failure.
    const Attached queued(db, filePath());
    if (!kept || !queued.isAttached()) return false;
    SqliteTransaction transaction(db, SqliteTransaction::Kind::Immediate);
    // The medians the rows leave unknown are filled in once for the whole batch rather than row
    // by row, in the same transaction.
    return transaction.isOpen() && db.execute(kMove.c_str()) &&
           db.execute("DELETE FROM queued.questions") && refreshSolveMedians(db) &&
           transaction.commit();
}

bool HistoryQueueFile::forget(std::optional<int> profile) {
    // No file means nothing to forget, which counts as success.
    if (!fileIdentityAt(filePath())) return true;
    SqliteConnection* db = connection(false);
    if (!db) return false;
    if (!profile) return db->execute("DELETE FROM questions");
    return db->prepare("DELETE FROM questions WHERE profile = ?1").bind(1, *profile).run();
}
