#include "core/history/HistoryStore.h"

#include "core/history/HistorySchema.h"
#include "core/history/SqliteStatement.h"
#include "core/state/Level.h"
#include "core/store/PrivateFile.h"
#include "core/store/UserFolders.h"

#include <QDir>
#include <QFileInfo>

#include <sqlite3.h>

#include <algorithm>
#include <memory>

namespace {

constexpr int kBusyTimeoutMs = 2000;
constexpr int kCardCount = 4;

// As in the progress store: a synced rollback journal, so an interrupted write leaves the
// file as it was before that question.
constexpr const char* kConnectionSettings =
    "PRAGMA journal_mode = DELETE; PRAGMA synchronous = FULL;";

struct CloseConnection {
    void operator()(sqlite3* db) const { sqlite3_close(db); }
};
using Connection = std::unique_ptr<sqlite3, CloseConnection>;

bool execute(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// The file is made private before SQLite first opens it (its journal takes the file's
// permissions); a file that already exists is made private again.
bool makePrivateFile(const QString& path) {
    if (QFileInfo::exists(path)) return makePrivate(path);
    return QDir().mkpath(QFileInfo(path).path()) && createPrivateFile(path);
}

// Reading opens only a file that exists; writing creates it.
enum class Purpose { Read, Write };

Connection open(Purpose purpose) {
    const QString path = HistoryStore::filePath();
    if (purpose == Purpose::Read && !QFileInfo(path).isFile()) return nullptr;
    if (!makePrivateFile(path)) return nullptr;
    sqlite3* raw = nullptr;
    const int opened =
        sqlite3_open_v2(path.toUtf8().constData(), &raw, SQLITE_OPEN_READWRITE, nullptr);
    Connection db(raw);
    if (opened != SQLITE_OK) return nullptr;
    sqlite3_busy_timeout(db.get(), kBusyTimeoutMs);
    if (!execute(db.get(), kConnectionSettings) || !migrateHistorySchema(db.get())) return nullptr;
    return db;
}

bool inRange(const HistoryRecord& q) {
    const auto badCard = [](int card) { return card < 1 || card > 13; };
    return q.profile >= 0 && q.profile < kProfileCount && q.level >= 0 && q.level < kLevelCount &&
           std::none_of(q.cards.begin(), q.cards.end(), badCard) && q.thinkingMs >= 0 &&
           q.hintRung >= 0 && q.playedAt.isValid();
}

// The local time of play with its offset, e.g. 2024-05-01T21:04:05.120+08:00.
QString timeText(const QDateTime& time) {
    return time.toOffsetFromUtc(time.offsetFromUtc()).toString(Qt::ISODateWithMs);
}

constexpr const char* kInsert =
    "INSERT INTO questions(profile, level, question, card1, card2, card3, card4, outcome,"
    " thinking_ms, played_at, hint_rung, solution_class)"
    " VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12)";

constexpr const char* kSelect =
    "SELECT profile, level, question, card1, card2, card3, card4, outcome, thinking_ms,"
    " played_at, hint_rung, solution_class FROM questions"
    " WHERE profile = ?1 AND (?2 IS NULL OR level = ?2) ORDER BY id";

std::optional<HistoryRecord> readRow(const SqliteStatement& row) {
    HistoryRecord q;
    q.profile = static_cast<int>(row.integer(0));
    q.level = static_cast<int>(row.integer(1));
    q.questionText = row.text(2).toStdString();
    for (int k = 0; k < kCardCount; ++k)
        q.cards[static_cast<std::size_t>(k)] = static_cast<int>(row.integer(3 + k));
    const auto outcome = outcomeFromCode(row.text(7));
    if (!outcome) return std::nullopt;
    q.outcome = *outcome;
    q.thinkingMs = row.integer(8);
    q.playedAt = QDateTime::fromString(row.text(9), Qt::ISODateWithMs);
    q.hintRung = static_cast<int>(row.integer(10));
    if (!row.isNull(11)) q.solutionClass = row.text(11);
    if (!inRange(q)) return std::nullopt;
    return q;
}

}  // namespace

QString HistoryStore::filePath() {
    const QString folder = gameDataFolder();
    return folder.isEmpty() ? QString() : folder + QStringLiteral("/history.db");
}

bool HistoryStore::record(const HistoryRecord& q) {
    if (!inRange(q)) return false;
    const Connection db = open(Purpose::Write);
    if (!db || !execute(db.get(), "BEGIN IMMEDIATE")) return false;
    bool written = false;
    {
        SqliteStatement insert(db.get(), kInsert);
        insert.bind(1, q.profile).bind(2, q.level);
        insert.bind(3, QString::fromLatin1(q.questionText.data(),
                                           static_cast<qsizetype>(q.questionText.size())));
        for (int k = 0; k < kCardCount; ++k)
            insert.bind(4 + k, q.cards[static_cast<std::size_t>(k)]);
        insert.bind(8, outcomeCode(q.outcome)).bind(9, q.thinkingMs).bind(10, timeText(q.playedAt));
        insert.bind(11, q.hintRung).bind(12, q.solutionClass);
        written = insert.run();
    }
    if (written && execute(db.get(), "COMMIT")) return true;
    execute(db.get(), "ROLLBACK");
    return false;
}

std::optional<std::vector<HistoryRecord>> HistoryStore::rowsFor(int profile,
                                                                std::optional<int> level) {
    if (!QFileInfo(filePath()).exists()) return std::vector<HistoryRecord>{};
    const Connection db = open(Purpose::Read);
    if (!db) return std::nullopt;
    SqliteStatement select(db.get(), kSelect);
    select.bind(1, profile);
    if (level)
        select.bind(2, *level);
    else
        select.bind(2, std::optional<QString>{});
    std::vector<HistoryRecord> rows;
    while (select.next())
        if (auto q = readRow(select)) rows.push_back(std::move(*q));
    if (select.failed()) return std::nullopt;
    return rows;
}

bool HistoryStore::clearProfile(int profile) {
    if (!QFileInfo(filePath()).exists()) return true;
    const Connection db = open(Purpose::Write);
    if (!db) return false;
    SqliteStatement erase(db.get(), "DELETE FROM questions WHERE profile = ?1");
    return erase.bind(1, profile).run();
}
