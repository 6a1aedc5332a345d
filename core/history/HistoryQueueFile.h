#pragma once

#include "core/history/HistoryRecord.h"

#include <QString>

#include <deque>
#include <memory>
#include <optional>

class SqliteConnection;

// Questions that have left the table and are not in the history yet: history-queue.db beside
// history.db, private to the user, a file of the game's alone that no other program has a
// reason to lock, with a synced rollback journal. Every question is kept here first, within
// moments of leaving the table, so that neither a history another program keeps locked nor
// the end of the game, however it ends, loses it; moving the questions into the history takes
// them out of here in the same transaction, so none is written twice.
class HistoryQueueFile {
public:
    HistoryQueueFile();
    ~HistoryQueueFile();
    HistoryQueueFile(const HistoryQueueFile&) = delete;
    HistoryQueueFile& operator=(const HistoryQueueFile&) = delete;

    // Adds the questions in one transaction; false when they could not be kept.
    bool keep(const std::deque<HistoryRecord>& questions);
    // Moves every kept question, in the order kept, into the history open on db, in one
    // transaction with their removal from here. True when none is left here; on failure the
    // questions stay, and db->failedBusy() tells a history another program keeps locked.
    bool moveInto(SqliteConnection& db);
    // The number of questions kept; nothing when the file cannot be read.
    std::optional<long long> count();
    // Forgets the profile's questions, or all of them; false when that failed.
    bool forget(std::optional<int> profile = std::nullopt);

    // history-queue.db in the history's folder.
    static QString filePath();

private:
    // The kept connection to the file; with create, the file and its table are made when
    // missing. nullptr when there is no such file or it cannot be used.
    SqliteConnection* connection(bool create);

    std::unique_ptr<SqliteConnection> m_db;
};

// Inserts the questions with the statement prepared from sql, whose parameters ?1 to ?16 are
// the columns of kQuestionColumns in their order; false at the first that fails.
bool insertQuestions(SqliteConnection& db, const char* sql,
                     const std::deque<HistoryRecord>& questions);

// The columns a question is written in, in the history and in the queue file alike.
inline constexpr const char* kQuestionColumns =
    "profile, level, question, card1, card2, card3, card4, outcome, thinking_ms, played_ms,"
    " utc_offset_min, hint_rung, solution_class, practice, daily_day, daily_median_ms";
// Their parameters, in the same order.
inline constexpr const char* kQuestionParameters =
    "?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16";
