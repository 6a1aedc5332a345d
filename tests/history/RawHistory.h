#pragma once

#include "core/history/HistoryStore.h"

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QString>
#include <QStringList>

#include <sqlite3.h>

// The history file as another program sees it: plain SQL on the file, bypassing the game.
namespace rawhistory {

// Runs SQL (several statements allowed); the first column of every row of the last one.
inline QStringList query(const QString& sql) {
    QStringList rows;
    sqlite3* db = nullptr;
    const QByteArray path = HistoryStore::filePath().toUtf8();
    if (sqlite3_open_v2(path.constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                        nullptr) == SQLITE_OK) {
        const QByteArray utf8 = sql.toUtf8();
        const char* rest = utf8.constData();
        while (rest && *rest) {
            sqlite3_stmt* stmt = nullptr;
            if (sqlite3_prepare_v2(db, rest, -1, &stmt, &rest) != SQLITE_OK) break;
            if (!stmt) continue;
            rows.clear();
            while (sqlite3_step(stmt) == SQLITE_ROW) {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
                rows << (text ? QString::fromUtf8(text, sqlite3_column_bytes(stmt, 0))
                              : QStringLiteral("<null>"));
            }
            sqlite3_finalize(stmt);
        }
    }
    sqlite3_close(db);
    return rows;
}

inline int userVersion() {
    const QStringList rows = query(QStringLiteral("PRAGMA user_version"));
    return rows.isEmpty() ? -1 : rows.first().toInt();
}

// Writes the file as an older game left it, in layout version 1 (before hints and solution
// classes were kept), with one question played: the SQL values of (profile, level, question,
// card1..card4, outcome, thinking_ms, played_at).
inline void writeVersionOneFile(const QString& playedValues) {
    QDir().mkpath(QFileInfo(HistoryStore::filePath()).path());
    query(
        QStringLiteral(
            "CREATE TABLE questions(id INTEGER PRIMARY KEY, profile INTEGER NOT NULL,"
            " level INTEGER NOT NULL, question TEXT NOT NULL, card1 INTEGER NOT NULL,"
            " card2 INTEGER NOT NULL, card3 INTEGER NOT NULL, card4 INTEGER NOT NULL,"
            " outcome TEXT NOT NULL CHECK(outcome IN ('right', 'wrong', 'skipped', 'unanswered')),"
            " thinking_ms INTEGER NOT NULL, played_at TEXT NOT NULL);"
            "CREATE INDEX questions_by_profile ON questions(profile, level);"
            "INSERT INTO questions(profile, level, question, card1, card2, card3, card4, outcome,"
            " thinking_ms, played_at) VALUES") +
        playedValues + QStringLiteral("; PRAGMA user_version = 1;"));
}

}  // namespace rawhistory
