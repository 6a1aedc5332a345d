#include "core/history/HistorySchema.h"

#include "core/history/HistoryRowFilter.h"
#include "core/sqlite/SqliteConnection.h"
#include "core/sqlite/SqliteTransaction.h"

#include <QDate>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

const std::string kSane = rowSql(kSaneRow, "");
const std::string kOwn = rowSql(kOwnSolve, "");
const std::string kTimed = rowSql(kTimedSolve, "");

// What one sane row adds to the per-day and per-question counts (sign 1), or takes from them
// (sign -1), as trigger statements on the row named by row ("new." or "old.").
std::string countRow(const std::string& row, int sign, std::string_view counted) {
    const std::string when = rowSql(counted, row);
    const std::string s = std::to_string(sign);
    const std::string day = rowSql(kLocalDay, row);
    const std::string dayKey =
        "profile = " + row + "profile AND level = " + row + "level AND day = " + day;
    const std::string questionKey = "profile = " + row + "profile AND level = " + row +
                                    "level AND question = " + row + "question";
    std::string sql;
    if (sign > 0)
        sql += "INSERT OR IGNORE INTO play_days(profile, level, day) SELECT " + row + "profile, " +
               row + "level, " + day + " WHERE" + when + ";" +
               "INSERT OR IGNORE INTO play_questions(profile, level, question, card1, card2,"
               " card3, card4) SELECT " +
               row + "profile, " + row + "level, " + row + "question, " + row + "card1, " + row +
               "card2, " + row + "card3, " + row + "card4 WHERE" + when + ";";
    sql += "UPDATE play_days SET played = played + " + s + ", solved = solved + " + s + " *" +
           rowSql(kOwnSolve, row) + ", hinted = hinted + " + s + " * (" + row +
           "hint_rung > 0), rungs = rungs + " + s + " * " + row +
           "hint_rung, practiced = practiced + " + s + " * (" + row + "practice <> 0) WHERE " +
           dayKey + " AND" + when + ";";
    sql += "UPDATE play_questions SET played = played + " + s + ", solved = solved + " + s + " *" +
           rowSql(kOwnSolve, row) + ", misses = misses + " + s + " *" + rowSql(kMiss, row) +
           " WHERE " + questionKey + " AND" + when + ";";
    if (sign < 0)
        sql += "DELETE FROM play_days WHERE " + dayKey +
               " AND played = 0;"
               "DELETE FROM play_questions WHERE " +
               questionKey + " AND played = 0;";
    return sql;
}

// The three triggers, named after what they keep, that bring it up to date with every row
// added, removed or changed: keep(row, sign) is the SQL for one row's part.
template <class Keep>
std::string rowTriggers(const std::string& kept, Keep keep) {
    return "CREATE TRIGGER " + kept + "_added AFTER INSERT ON questions BEGIN " + keep("new.", 1) +
           " END;" + "CREATE TRIGGER " + kept + "_removed AFTER DELETE ON questions BEGIN " +
           keep("old.", -1) + " END;" + "CREATE TRIGGER " + kept +
           "_changed AFTER UPDATE ON questions BEGIN " + keep("old.", -1) + keep("new.", 1) +
           " END;";
}

// The triggers that keep the figures' counts of the rows counted (see countRow).
std::string countTriggers(std::string_view counted) {
    return rowTriggers("questions", [&](const std::string& row, int sign) {
        return countRow(row, sign, counted);
    });
}

// The figures' counts, kept by triggers in the same transaction as each change of the rows.
// They are first counted in one pass over the table in its order on disk: through an index
// of a large history every row would be looked up at random, three times as slow.
std::string countTables() {
    return "CREATE TABLE play_days(profile INTEGER NOT NULL, level INTEGER NOT NULL,"
           " day INTEGER NOT NULL, played INTEGER NOT NULL DEFAULT 0,"
           " solved INTEGER NOT NULL DEFAULT 0, hinted INTEGER NOT NULL DEFAULT 0,"
           " rungs INTEGER NOT NULL DEFAULT 0, practiced INTEGER NOT NULL DEFAULT 0,"
           " PRIMARY KEY(profile, level, day)) WITHOUT ROWID;"
           "CREATE TABLE play_questions(profile INTEGER NOT NULL, level INTEGER NOT NULL,"
           " question TEXT NOT NULL, card1 INTEGER NOT NULL, card2 INTEGER NOT NULL,"
           " card3 INTEGER NOT NULL, card4 INTEGER NOT NULL, played INTEGER NOT NULL DEFAULT 0,"
           " solved INTEGER NOT NULL DEFAULT 0,"
           " misses INTEGER NOT NULL DEFAULT 0, PRIMARY KEY(profile, level, question))"
           " WITHOUT ROWID;"
           "INSERT INTO play_days SELECT profile, level," +
           rowSql(kLocalDay, "") + ", count(*), sum(" + kOwn + "), sum(hint_rung > 0)," +
           " sum(hint_rung), sum(practice <> 0) FROM questions NOT INDEXED WHERE" + kSane +
           "GROUP BY 1, 2, 3;"
           "INSERT INTO play_questions SELECT profile, level, question, card1, card2, card3,"
           " card4, count(*), sum(" +
           kOwn + "), sum(" + rowSql(kMiss, "") + ") FROM questions NOT INDEXED WHERE" + kSane +
           "GROUP BY 1, 2, 3;" + countTriggers(kSaneRow);
}

// One own solve as its day's list keeps it: "<ms>:<the four cards in hex, as dealt>;".
std::string solveEntry(const std::string& row) {
    return "printf('%d:%x%x%x%x;', " + row + "thinking_ms, " + row + "card1, " + row + "card2, " +
           row + "card3, " + row + "card4)";
}

// What one row adds to its day's list of own solves (sign 1) or takes from it (sign -1), as
// trigger statements on the row named by row ("new." or "old."). Taking out removes one copy
// of the row's entry: the first that starts the list or follows another entry's ';'.
std::string listSolve(const std::string& row, int sign, std::string_view counted) {
    const std::string when = rowSql(kOwnSolve, row) + "AND" + rowSql(counted, row);
    const std::string day = rowSql(kLocalDay, row);
    const std::string key =
        "profile = " + row + "profile AND level = " + row + "level AND day = " + day;
    const std::string entry = solveEntry(row);
    if (sign > 0)
        return "INSERT OR IGNORE INTO play_solves(profile, level, day, solves) SELECT " + row +
               "profile, " + row + "level, " + day + ", '' WHERE" + when + ";" +
               "UPDATE play_solves SET solves = solves || " + entry + " WHERE " + key + " AND" +
               when + ";";
    const std::string at = "instr(';' || solves, ';' || " + entry + ")";
    return "UPDATE play_solves SET solves = substr(solves, 1, " + at + " - 1) || substr(solves, " +
           at + " + length(" + entry + ")) WHERE " + key + " AND " + at + " > 0 AND" + when + ";" +
           "DELETE FROM play_solves WHERE " + key + " AND solves = '';";
}

// The triggers that keep the lists of own solves of the rows counted.
std::string solveTriggers(std::string_view counted) {
    return rowTriggers(
        "solves", [&](const std::string& row, int sign) { return listSolve(row, sign, counted); });
}

// The solve times the figures read: per profile, level and local day, the list of the day's
// own solves, kept by triggers with every change of the rows. A list is read whole, so a large
// history's figures come from a few thousand rows, not from one row per solve.
std::string solveLists() {
    return "CREATE TABLE play_solves(profile INTEGER NOT NULL, level INTEGER NOT NULL,"
           " day INTEGER NOT NULL, solves TEXT NOT NULL, PRIMARY KEY(profile, level, day));"
           "INSERT INTO play_solves SELECT profile, level," +
           rowSql(kLocalDay, "") + ", group_concat(" + solveEntry("") +
           ", '') FROM questions NOT INDEXED WHERE" + kOwn + "AND" + kSane + "GROUP BY 1, 2, 3;" +
           solveTriggers(kSaneRow);
}

// The hand of the day's rows are marked with their date and kept out of the levels' figures,
// which count what they counted before: their triggers and the own solves' index are made
// again for the rows of the levels alone. No marked row exists yet, so no count changes.
// A profile's result of a day is its first marked row of that day.
std::string dailyHands() {
    const std::string levelRow = std::string(kSaneRow) + kLevelRow;
    return "ALTER TABLE questions ADD COLUMN daily_day INTEGER;"
           "ALTER TABLE questions ADD COLUMN daily_median_ms INTEGER;"
           "DROP TRIGGER questions_added; DROP TRIGGER questions_removed;"
           " DROP TRIGGER questions_changed; DROP TRIGGER solves_added;"
           " DROP TRIGGER solves_removed; DROP TRIGGER solves_changed;" +
           countTriggers(levelRow) + solveTriggers(levelRow) +
           "DROP INDEX questions_solved;"
           "CREATE INDEX questions_solved ON questions(profile, level, question, thinking_ms,"
           " played_ms, utc_offset_min, card1, card2, card3, card4, outcome, hint_rung) WHERE" +
           kOwn + "AND" + rowSql(levelRow, "") + ";" +
           "CREATE INDEX questions_daily ON questions(profile, daily_day, id)"
           " WHERE daily_day IS NOT NULL;"
           "CREATE VIEW daily_results AS SELECT profile, daily_day AS day," +
           kOwn +
           "AS solved, thinking_ms, hint_rung, solution_class,"
           " daily_median_ms AS people_median_ms FROM questions AS q"
           " WHERE daily_day IS NOT NULL AND id = (SELECT min(id) FROM questions AS f"
           " WHERE f.profile = q.profile AND f.daily_day = q.daily_day AND" +
           rowSql(std::string(kSaneRow) + kDailyBounds, "f.") + ");";
}

// The key of the group of solves of a kind that the row named by row ("new.", "old." or ""
// for the rows a query reads) belongs to.
std::string groupKey(SolveGroup kind, const std::string& row) {
    const std::string day = rowSql(kLocalDay, row);
    switch (kind) {
        case SolveGroup::Day:
            break;
        case SolveGroup::Week:
            // 1970-01-01 was a Thursday; also right for the day before it.
            return "(" + day + " - ((" + day + " % 7) + 10) % 7)";
        case SolveGroup::Month:
            return "CAST(julianday(" + day +
                   " * 86400, 'unixepoch', 'start of month') - 2440587.5 AS INTEGER)";
        case SolveGroup::Hand:
            return rowSql(kHandKey, row);
    }
    return day;
}

constexpr std::array<SolveGroup, 4> kSolveGroups = {SolveGroup::Day, SolveGroup::Week,
                                                    SolveGroup::Month, SolveGroup::Hand};

std::string kindNumber(SolveGroup kind) {
    return std::to_string(static_cast<int>(kind));
}

// What one timed solve adds to (sign 1) or takes from (sign -1) its group's count, as trigger
// statements on the row named by row. The group's median is left unknown (NULL): reading it
// again takes the middle of the group's times, too long to do for each row of a large write;
// the game's writes fill it in once for all their rows (see refreshSolveMedians).
std::string keepMedian(const std::string& row, int sign, SolveGroup kind) {
    const std::string key = "profile = " + row + "profile AND level = " + row +
                            "level AND kind = " + kindNumber(kind) +
                            " AND group_key = " + groupKey(kind, row);
    std::string sql;
    if (sign > 0)
        sql +=
            "INSERT OR IGNORE INTO play_medians(profile, level, kind, group_key, solves,"
            " median_ms) VALUES(" +
            row + "profile, " + row + "level, " + kindNumber(kind) + ", " + groupKey(kind, row) +
            ", 0, NULL);";
    sql += "UPDATE play_medians SET solves = solves + " + std::to_string(sign) +
           ", median_ms = NULL WHERE " + key + ";";
    if (sign < 0) sql += "DELETE FROM play_medians WHERE " + key + " AND solves = 0;";
    return sql;
}

// What one timed solve adds to or takes from the count of its time in table, in which column
// holds the time in units of unitMs.
std::string keepTimeCount(const std::string& row, int sign, const std::string& table,
                          const std::string& column, int unitMs) {
    const std::string time = row + "thinking_ms / " + std::to_string(unitMs);
    const std::string key =
        "profile = " + row + "profile AND level = " + row + "level AND " + column + " = " + time;
    std::string sql;
    if (sign > 0)
        sql += "INSERT OR IGNORE INTO " + table + "(profile, level, " + column +
               ", solves) VALUES(" + row + "profile, " + row + "level, " + time + ", 0);";
    sql += "UPDATE " + table + " SET solves = solves + " + std::to_string(sign) + " WHERE " + key +
           ";";
    if (sign < 0) sql += "DELETE FROM " + table + " WHERE " + key + " AND solves = 0;";
    return sql;
}

// A table of the counts of the timed solves per time in units of unitMs, with its counts of the
// rows already there.
std::string timeCounts(const std::string& table, const std::string& column, int unitMs) {
    return "CREATE TABLE " + table + "(profile INTEGER NOT NULL, level INTEGER NOT NULL, " +
           column + " INTEGER NOT NULL, solves INTEGER NOT NULL, PRIMARY KEY(profile, level, " +
           column + ")) WITHOUT ROWID;" + "INSERT INTO " + table +
           " SELECT profile, level, thinking_ms / " + std::to_string(unitMs) +
           ", count(*) FROM questions NOT INDEXED WHERE" + kTimed + "GROUP BY 1, 2, 3;";
}

// The triggers that keep the times' counts and the medians, each run only for a timed solve
// (an update of a row as the removal of the old one and the addition of the new).
std::string timeTriggers() {
    const auto keep = [](const std::string& row, int sign) {
        std::string sql = keepTimeCount(row, sign, "play_times", "tenth", 100) +
                          keepTimeCount(row, sign, "play_ms", "ms", 1);
        for (SolveGroup kind : kSolveGroups) sql += keepMedian(row, sign, kind);
        return sql;
    };
    const auto trigger = [&](const std::string& name, const char* event, const std::string& row,
                             int sign) {
        return "CREATE TRIGGER " + name + " AFTER " + event + " ON questions WHEN" +
               rowSql(kTimedSolve, row) + "BEGIN " + keep(row, sign) + " END;";
    };
    return trigger("times_added", "INSERT", "new.", 1) +
           trigger("times_removed", "DELETE", "old.", -1) +
           trigger("times_changed_from", "UPDATE", "old.", -1) +
           trigger("times_changed_to", "UPDATE", "new.", 1);
}

// The index a group's times are read through; named, as the planner would rather take the
// index by time of play, whose range the condition of a timed solve names as well.
const char* timesIndex(SolveGroup kind) {
    return kind == SolveGroup::Hand ? "questions_hand_times" : "questions_day_times";
}

// The time at rank ?5 (0 for the shortest) of the timed solves of profile ?1 at level ?2 in the
// group of a kind whose key is ?3 (weeks and months: the days from ?3 to ?4).
std::string timeAtRankSql(SolveGroup kind) {
    const std::string day = rowSql(kLocalDay, "");
    std::string group = day + "= ?3";
    if (kind == SolveGroup::Week || kind == SolveGroup::Month)
        group = day + "BETWEEN ?3 AND ?4";
    else if (kind == SolveGroup::Hand)
        group = rowSql(kHandKey, "") + "= ?3";
    return std::string("SELECT thinking_ms FROM questions INDEXED BY ") + timesIndex(kind) +
           " WHERE profile = ?1 AND level = ?2 AND" + kTimed + "AND" + group +
           " ORDER BY thinking_ms LIMIT 1 OFFSET ?5";
}

// The medians of a kind for the rows already there: the timed solves in order of group and
// time, numbered, so that a group's middle times are found by their numbers.
std::string firstMedians(SolveGroup kind) {
    const auto timeAt = [](const std::string& rank) {
        return "(SELECT ms FROM sorted_solves WHERE seq = median_ms + " + rank + ")";
    };
    return "CREATE TEMP TABLE sorted_solves(seq INTEGER PRIMARY KEY, profile, level, group_key,"
           " ms);"
           "INSERT INTO sorted_solves(profile, level, group_key, ms) SELECT profile, level, " +
           groupKey(kind, "") + ", thinking_ms FROM questions NOT INDEXED WHERE" + kTimed +
           "ORDER BY 1, 2, 3, 4;"
           // median_ms holds the number of the group's first time until it is replaced.
           "INSERT INTO play_medians SELECT profile, level, " +
           kindNumber(kind) +
           ", group_key, count(*), min(seq) FROM sorted_solves GROUP BY profile, level,"
           " group_key;"
           "UPDATE play_medians SET median_ms = " +
           timeAt("(solves - 1) / 2") + " + (" + timeAt("solves / 2") + " - " +
           timeAt("(solves - 1) / 2") + ") / 2 WHERE kind = " + kindNumber(kind) +
           ";"
           "DROP TABLE sorted_solves;";
}

// The solve times the figures read, kept so that none of them reads every solve: the count of
// timed solves per tenth of a second (for the bins, and to find the tenth that holds the solve of
// a rank) and per millisecond (to find that solve in its tenth), and the count and median per
// day, week, month and hand.
std::string solveTimeTables() {
    std::string sql = "CREATE INDEX questions_day_times ON questions(profile, level," +
                      rowSql(kLocalDay, "") + ", thinking_ms) WHERE" + kTimed +
                      ";"
                      "CREATE INDEX questions_hand_times ON questions(profile, level," +
                      rowSql(kHandKey, "") + ", thinking_ms) WHERE" + kTimed + ";" +
                      timeCounts("play_times", "tenth", 100) + timeCounts("play_ms", "ms", 1) +
                      "CREATE TABLE play_medians(profile INTEGER NOT NULL, level INTEGER NOT NULL,"
                      " kind INTEGER NOT NULL, group_key INTEGER NOT NULL,"
                      " solves INTEGER NOT NULL, median_ms INTEGER,"
                      " PRIMARY KEY(profile, level, kind, group_key)) WITHOUT ROWID;";
    for (SolveGroup kind : kSolveGroups) sql += firstMedians(kind);
    return sql + timeTriggers();
}

// Step k brings a file of version k to version k + 1. Released steps never change.
const std::array<std::string, kHistorySchemaVersion> kSteps = {
    "CREATE TABLE questions("
    " id INTEGER PRIMARY KEY,"
    " profile INTEGER NOT NULL,"
    " level INTEGER NOT NULL,"
    " question TEXT NOT NULL,"
    " card1 INTEGER NOT NULL, card2 INTEGER NOT NULL,"
    " card3 INTEGER NOT NULL, card4 INTEGER NOT NULL,"
    " outcome TEXT NOT NULL CHECK(outcome IN ('right', 'wrong', 'skipped', 'unanswered')),"
    " thinking_ms INTEGER NOT NULL,"
    " played_at TEXT NOT NULL);"
    "CREATE INDEX questions_by_profile ON questions(profile, level);",

    "ALTER TABLE questions ADD COLUMN hint_rung INTEGER NOT NULL DEFAULT 0;"
    "ALTER TABLE questions ADD COLUMN solution_class TEXT;",

    // The time of play becomes a number, so the figures can group and order by it. The text
    // (ISO 8601 with the local offset, or Z) is read by SQLite's own date functions; a row
    // whose time they cannot read was never shown and is not carried over.
    "CREATE TABLE questions_v3("
    " id INTEGER PRIMARY KEY,"
    " profile INTEGER NOT NULL,"
    " level INTEGER NOT NULL,"
    " question TEXT NOT NULL,"
    " card1 INTEGER NOT NULL, card2 INTEGER NOT NULL,"
    " card3 INTEGER NOT NULL, card4 INTEGER NOT NULL,"
    " outcome TEXT NOT NULL CHECK(outcome IN ('right', 'wrong', 'skipped', 'unanswered')),"
    " thinking_ms INTEGER NOT NULL,"
    " played_ms INTEGER NOT NULL,"
    " utc_offset_min INTEGER NOT NULL,"
    " hint_rung INTEGER NOT NULL DEFAULT 0,"
    " solution_class TEXT,"
    " practice INTEGER NOT NULL DEFAULT 0);"
    "INSERT INTO questions_v3(id, profile, level, question, card1, card2, card3, card4,"
    " outcome, thinking_ms, played_ms, utc_offset_min, hint_rung, solution_class)"
    " SELECT id, profile, level, question, card1, card2, card3, card4, outcome, thinking_ms,"
    " CAST(round((julianday(played_at) - 2440587.5) * 86400000.0) AS INTEGER),"
    " CASE WHEN substr(played_at, -6, 1) IN ('+', '-') AND substr(played_at, -3, 1) = ':'"
    "  THEN (CASE substr(played_at, -6, 1) WHEN '-' THEN -1 ELSE 1 END)"
    "   * (CAST(substr(played_at, -5, 2) AS INTEGER) * 60"
    "      + CAST(substr(played_at, -2, 2) AS INTEGER))"
    "  ELSE 0 END,"
    " hint_rung, solution_class"
    " FROM questions WHERE julianday(played_at) IS NOT NULL;"
    "DROP TABLE questions;"
    "ALTER TABLE questions_v3 RENAME TO questions;"
    // The rows in order of play, for the record reader.
    "CREATE INDEX questions_by_play ON questions(profile, level, played_ms);"
    // Everything the medians read of the player's own solves, in order of question and time.
    "CREATE INDEX questions_solved ON questions(profile, level, question, thinking_ms,"
    " played_ms, utc_offset_min, card1, card2, card3, card4, outcome, hint_rung) WHERE" +
        kOwn + "AND" + kSane + ";" + countTables(),

    solveLists(),

    dailyHands(),

    "CREATE TABLE rounds("
    " id INTEGER PRIMARY KEY,"
    " kind TEXT NOT NULL,"
    " profile INTEGER NOT NULL,"
    " level INTEGER NOT NULL,"
    " length_s INTEGER NOT NULL,"
    " solved INTEGER NOT NULL,"
    " skipped INTEGER NOT NULL,"
    " people_ms INTEGER NOT NULL,"
    " used_ms INTEGER NOT NULL,"
    " played_ms INTEGER NOT NULL);",

    solveTimeTables(),
};
std::int64_t userVersion(SqliteConnection& db) {
    SqliteStatement query = db.prepare("PRAGMA user_version");
    return query.next() ? query.integer(0) : -1;
}

// A file of version 0 that already holds tables is another program's database, not a new
// history: it is never written into.
bool isForeignFile(SqliteConnection& db) {
    const auto objects = db.schemaObjectCount();
    return !objects || *objects > 0;
}

bool runSteps(SqliteConnection& db, int target) {
    const std::int64_t version = userVersion(db);
    if (version < 0 || version > target) return false;
    if (version == 0 && isForeignFile(db)) return false;
    for (auto step = version; step < target; ++step)
        if (!db.execute(kSteps[static_cast<std::size_t>(step)].c_str())) return false;
    // A pragma takes no parameters; the number is our own.
    const std::string setVersion = "PRAGMA user_version = " + std::to_string(target);
    return db.execute(setVersion.c_str());
}

}  // namespace

std::optional<std::int64_t> solveGroupMedian(SqliteConnection& db, int profile, int level,
                                             SolveGroup kind, std::int64_t key,
                                             std::int64_t solves) {
    if (solves <= 0) return std::nullopt;
    std::int64_t lastDay = key;
    if (kind == SolveGroup::Week) lastDay = key + 6;
    if (kind == SolveGroup::Month) {
        const QDate first = QDate(1970, 1, 1).addDays(key);
        lastDay = key + first.daysInMonth() - 1;
    }
    SqliteStatement time = db.prepare(timeAtRankSql(kind).c_str());
    const auto at = [&](std::int64_t rank) -> std::optional<std::int64_t> {
        time.reset();
        time.bind(1, profile).bind(2, level).bind(3, key).bind(4, lastDay).bind(5, rank);
        if (!time.next()) return std::nullopt;
        return time.integer(0);
    };
    const auto low = at((solves - 1) / 2);
    const auto high = at(solves / 2);
    if (!low || !high) return std::nullopt;
    // The lower-rounded mean of the two middle times, one and the same for an odd count.
    return *low + (*high - *low) / 2;
}

bool refreshSolveMedians(SqliteConnection& db) {
    // Inside the caller's transaction when there is one, so its rows and their medians are
    // written together.
    std::optional<SqliteTransaction> own;
    if (!db.inTransaction() && !own.emplace(db).isOpen()) return false;
    struct Unknown {
        std::int64_t profile, level, kind, key, solves;
    };
    std::vector<Unknown> groups;
    SqliteStatement unknown = db.prepare(
        "SELECT profile, level, kind, group_key, solves FROM play_medians"
        " WHERE median_ms IS NULL");
    while (unknown.next())
        groups.push_back({unknown.integer(0), unknown.integer(1), unknown.integer(2),
                          unknown.integer(3), unknown.integer(4)});
    if (unknown.failed()) return false;
    SqliteStatement store = db.prepare(
        "UPDATE play_medians SET median_ms = ?5"
        " WHERE profile = ?1 AND level = ?2 AND kind = ?3 AND group_key = ?4");
    for (const Unknown& g : groups) {
        if (g.kind < 0 || g.kind > static_cast<int>(SolveGroup::Hand)) continue;
        const auto median =
            solveGroupMedian(db, static_cast<int>(g.profile), static_cast<int>(g.level),
                             static_cast<SolveGroup>(g.kind), g.key, g.solves);
        if (!median) continue;
        store.reset();
        if (!store.bind(1, g.profile)
                 .bind(2, g.level)
                 .bind(3, g.kind)
                 .bind(4, g.key)
                 .bind(5, *median)
                 .run())
            return false;
    }
    return !own || own->commit();
}

bool migrateHistorySchema(SqliteConnection& db, int target) {
    const std::int64_t version = userVersion(db);
    if (version == target) return true;
    if (version < 0 || version > target || target > kHistorySchemaVersion) return false;
    // The version is read again inside the write lock, in case another process moved it.
    SqliteTransaction transaction(db);
    return transaction.isOpen() && runSteps(db, target) && transaction.commit();
}
