// What the game's window initialisation spends its time on, part by part, in one process that
// starts with fresh per-user directories (set by the caller): the bank, the store's first and
// later start, the same first-start writes over one connection in one transaction, the fonts and
// the pictures shown at start.
#include "core/bank/PuzzleBank.h"
#include "core/state/ChallengeState.h"
#include "core/store/ProgressStore.h"
#include "core/store/SqliteDatabase.h"
#include "core/store/SqliteKeyValueStore.h"
#include "platform/Fonts.h"
#include "resources/Pictures.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFontMetrics>

#include <cstdio>
#include <functional>
#include <optional>

namespace {

double timed(const std::function<void()>& part) {
    QElapsedTimer timer;
    timer.start();
    part();
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

// The writes of a first start (the status key and value, the first profile's key and its three
// texts) and the reads that follow, over one connection and, with the tables, in one transaction.
void firstStartInOneTransaction(const QString& path) {
    SqliteDatabase db(path, SqliteDatabase::Mode::CreateIfMissing);
    db.execute(
        "PRAGMA foreign_keys = ON; PRAGMA journal_mode = DELETE; PRAGMA synchronous = FULL;");
    db.execute("BEGIN IMMEDIATE");
    db.execute(
        "CREATE TABLE IF NOT EXISTS keys(path TEXT PRIMARY KEY);"
        "CREATE TABLE IF NOT EXISTS key_values(path TEXT NOT NULL REFERENCES keys(path) ON "
        "DELETE CASCADE, name TEXT NOT NULL, data TEXT NOT NULL, PRIMARY KEY(path, name));");
    std::optional<QString> row;
    db.queryText("SELECT path FROM keys WHERE path = ?1", {statusKeyPath()}, row);
    const QString status = statusKeyPath(), profile = profileKeyPath(0);
    db.change("INSERT OR IGNORE INTO keys(path) VALUES(?1)", {status});
    db.change("INSERT OR REPLACE INTO key_values(path, name, data) VALUES(?1, ?2, ?3)",
              {status, QStringLiteral("FlagStatus"), QStringLiteral("00")});
    db.change("INSERT OR IGNORE INTO keys(path) VALUES(?1)", {profile});
    for (int level = 0; level < 3; ++level)
        db.change("INSERT OR REPLACE INTO key_values(path, name, data) VALUES(?1, ?2, ?3)",
                  {profile, QStringLiteral("Flag%1").arg(level), QString(levelSize(level), '1')});
    db.execute("COMMIT");
    db.queryText("SELECT data FROM key_values WHERE path = ?1 AND name = ?2",
                 {status, QStringLiteral("FlagStatus")}, row);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ChallengeState s;
    SqliteKeyValueStore store;
    const double bank = timed([&] { loadPuzzleBank(s.levelList); });
    const double first = timed([&] {
        FirstStart(s, store);
        LoadStatus(s, store);
    });
    const double later = timed([&] {
        FirstStart(s, store);
        LoadStatus(s, store);
    });
    const QString oneTransactionPath =
        QFileInfo(SqliteKeyValueStore::filePath()).path() + QStringLiteral("/one.db");
    const double oneTransaction = timed([&] { firstStartInOneTransaction(oneTransactionPath); });
    QFile::remove(oneTransactionPath);
    const double fonts = timed([] {
        QFontMetrics(songtiFont(19.2)).horizontalAdvance(QStringLiteral("开始挑战"));
        QFontMetrics(songtiFont(15.6)).horizontalAdvance(QStringLiteral("开始挑战"));
    });
    const double pictures = timed([] {
        resourcePicture(274);
        resourceIcon(225).pixmap(32, 32);
    });
    std::printf(
        "parts bank-ms=%.1f store-first-ms=%.1f store-later-ms=%.1f "
        "store-first-one-transaction-ms=%.1f fonts-ms=%.1f pictures-ms=%.1f\n",
        bank, first, later, oneTransaction, fonts, pictures);
    return 0;
}
