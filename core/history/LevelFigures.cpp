#include "core/history/LevelFigures.h"

#include "core/history/GroupMedians.h"
#include "core/history/HistoryRowFilter.h"
#include "core/history/HumanFigures.h"
#include "core/sqlite/SqliteConnection.h"

#include <algorithm>
#include <numeric>
#include <string>

namespace {

constexpr std::int64_t kDayMs = 24LL * 60 * 60 * 1000;
const QDate kEpochDay(1970, 1, 1);

// Rows of the profile (?1) at the level (?2) that may be counted.
const std::string kLevelRows =
    std::string(" FROM questions WHERE profile = ?1 AND level = ?2 AND") + kSaneRowSql;

const std::string kCounts = "SELECT count(*), coalesce(sum(" + std::string(kOwnSolveSql) +
                            "), 0), coalesce(sum(hint_rung > 0), 0),"
                            " coalesce(sum(hint_rung), 0), coalesce(sum(practice <> 0), 0)" +
                            kLevelRows;

// The solve times from the ?3rd on (counting from 0), ?4 of them, shortest first.
const std::string kSolveTimesFrom = "SELECT thinking_ms" + kLevelRows + " AND" + kOwnSolveSql +
                                    "ORDER BY thinking_ms LIMIT ?4 OFFSET ?3";

// Solve times counted per bin of width ?3, the bins from ?4 on counted together.
const std::string kBins = "SELECT min(thinking_ms / ?3, ?4) AS bin, count(*)" + kLevelRows +
                          " AND" + kOwnSolveSql + "GROUP BY bin ORDER BY bin";

// The local day number of the first play counted.
const std::string kFirstDay = "SELECT (played_ms + utc_offset_min * 60000) / 86400000" +
                              kLevelRows + " ORDER BY played_ms LIMIT 1";

// The local day number of a row's time of play.
constexpr char kLocalDay[] = "((played_ms + utc_offset_min * 60000) / 86400000)";

// The day a row's period starts: its own day from recentFrom on; before, its week's Monday
// when weekly, else the first of its month.
std::string periodKeySql(std::int64_t recentFrom, bool weekly) {
    const std::string d = kLocalDay;
    return "(CASE WHEN " + d + " >= " + std::to_string(recentFrom) + " THEN " + d + " WHEN " +
           (weekly ? "1" : "0") + " THEN " + d + " - ((" + d + " + 3) % 7) ELSE CAST(julianday(" +
           d + " * 86400, 'unixepoch', 'start of month') - 2440587.5 AS INTEGER) END)";
}

// Per period: the day it starts, played, solved and the median solve time.
std::string periodsSql(const std::string& key) {
    return "SELECT c.k, c.p, c.s, g.m FROM (SELECT " + key + " AS k, count(*) AS p, sum(" +
           kOwnSolveSql + ") AS s" + kLevelRows + " GROUP BY k) AS c LEFT JOIN" + kGroupMediansSql +
           "AS g ON g.k = c.k ORDER BY c.k";
}

// Per hand solved: its key, the median solve time and the number of solves.
const std::string kHands = std::string("SELECT k, m, n FROM") + kGroupMediansSql;

SqliteStatement levelQuery(SqliteConnection& db, const std::string& sql, int profile, int level) {
    SqliteStatement query = db.prepare(sql.c_str());
    query.bind(1, profile).bind(2, level);
    return query;
}

std::int64_t dayNumber(QDate day) {
    return kEpochDay.daysTo(day);
}

QDate dayOf(std::int64_t number) {
    return kEpochDay.addDays(number);
}

// The ascending cards of a hand key made by kHandKeySql.
std::array<int, 4> handCards(std::int64_t key) {
    std::array<int, 4> cards{};
    std::size_t next = 0;
    for (int value = 1; value <= 13; ++value)
        for (std::int64_t n = (key >> (4 * (value - 1))) & 0xF; n > 0 && next < cards.size(); --n)
            cards[next++] = value;
    return cards;
}

// The solve times from the offset on, count of them; empty on failure.
std::vector<std::int64_t> solveTimesFrom(SqliteConnection& db, int profile, int level,
                                         std::int64_t offset, std::int64_t count, bool& failed) {
    SqliteStatement query = levelQuery(db, kSolveTimesFrom, profile, level);
    query.bind(3, offset).bind(4, count);
    std::vector<std::int64_t> times;
    while (query.next()) times.push_back(query.integer(0));
    failed = failed || query.failed();
    return times;
}

bool readCounts(SqliteConnection& db, int profile, int level, LevelFigures& out) {
    SqliteStatement counts = levelQuery(db, kCounts, profile, level);
    if (!counts.next()) return false;
    HistoryFigures& f = out.figures;
    f.played = static_cast<int>(counts.integer(0));
    f.solved = static_cast<int>(counts.integer(1));
    f.hintedQuestions = static_cast<int>(counts.integer(2));
    f.hintRungs = static_cast<int>(counts.integer(3));
    out.practiceQuestions = static_cast<int>(counts.integer(4));
    if (f.played > 0) f.successRate = static_cast<double>(f.solved) / f.played;
    if (f.solved == 0) return true;
    bool failed = false;
    const auto best = solveTimesFrom(db, profile, level, 0, 1, failed);
    const auto middle =
        solveTimesFrom(db, profile, level, (f.solved - 1) / 2, f.solved % 2 == 1 ? 1 : 2, failed);
    if (failed || best.empty() || middle.empty()) return false;
    f.bestSolveMs = best.front();
    f.medianSolveMs = std::midpoint(middle.front(), middle.back());
    return true;
}

bool readProfileCount(SqliteConnection& db, int profile, LevelFigures& out) {
    SqliteStatement count = db.prepare("SELECT count(*) FROM questions WHERE profile = ?1");
    count.bind(1, profile);
    if (!count.next()) return false;
    out.profileQuestions = static_cast<int>(count.integer(0));
    return true;
}

bool readBins(SqliteConnection& db, int profile, int level, int solved, LevelFigures& out) {
    if (solved == 0) return true;
    bool failed = false;
    const auto p95 = solveTimesFrom(db, profile, level, (solved - 1) * 95 / 100, 1, failed);
    if (failed || p95.empty()) return false;
    // One bin is kept for the times beyond.
    const std::int64_t width = timeBinWidth(p95.front(), kMostTimeBins - 1);
    const std::int64_t overflowBin = p95.front() / width + 1;
    for (std::int64_t k = 0; k < overflowBin; ++k) out.bins.push_back({k * width, (k + 1) * width});
    SqliteStatement bins = levelQuery(db, kBins, profile, level);
    bins.bind(3, width).bind(4, overflowBin);
    while (bins.next()) {
        const std::int64_t k = bins.integer(0);
        const int count = static_cast<int>(bins.integer(1));
        if (k < overflowBin)
            out.bins[static_cast<std::size_t>(k)].count = count;
        else
            out.bins.push_back({k * width, k * width, count, true});
    }
    return !bins.failed();
}

int periodDays(QDate start, std::int64_t key, std::int64_t recentFrom, bool weekly) {
    if (key >= recentFrom) return 1;
    const int days = weekly ? 7 : start.daysInMonth();
    return static_cast<int>(std::min<std::int64_t>(days, recentFrom - key));
}

bool readPeriods(SqliteConnection& db, int profile, int level, QDate today, LevelFigures& out) {
    const std::int64_t recentFrom = dayNumber(today) - (kRecentDays - 1);
    SqliteStatement first = levelQuery(db, kFirstDay, profile, level);
    if (!first.next()) return !first.failed();
    const bool weekly = recentFrom - first.integer(0) <= kWeeklySpanDays;
    const std::string key = periodKeySql(recentFrom, weekly);
    if (!fillSolvedTimes(db, key, profile, level)) return false;
    SqliteStatement periods = levelQuery(db, periodsSql(key), profile, level);
    while (periods.next()) {
        DayProgress bar;
        const std::int64_t key = periods.integer(0);
        bar.day = dayOf(key);
        bar.days = periodDays(bar.day, key, recentFrom, weekly);
        bar.played = static_cast<int>(periods.integer(1));
        bar.solved = static_cast<int>(periods.integer(2));
        if (!periods.isNull(3)) bar.medianSolveMs = periods.integer(3);
        out.periods.push_back(bar);
    }
    return !periods.failed();
}

bool readHands(SqliteConnection& db, int profile, int level, LevelFigures& out) {
    if (!fillSolvedTimes(db, kHandKeySql, profile, level)) return false;
    SqliteStatement hands = db.prepare(kHands.c_str());
    while (hands.next()) {
        const std::array<int, 4> cards = handCards(hands.integer(0));
        const auto people = humanFiguresFor(cards);
        if (!people) continue;
        out.hands.push_back({cards, people->medianSeconds,
                             static_cast<double>(hands.integer(1)) / 1000.0,
                             static_cast<int>(hands.integer(2))});
    }
    std::sort(out.hands.begin(), out.hands.end(), [](const HandPoint& a, const HandPoint& b) {
        if (a.humanMedianSeconds != b.humanMedianSeconds)
            return a.humanMedianSeconds < b.humanMedianSeconds;
        return a.cards < b.cards;
    });
    return !hands.failed();
}

}  // namespace

std::optional<LevelFigures> readLevelFigures(SqliteConnection& db, int profile, int level,
                                             QDate today) {
    LevelFigures out;
    // One read transaction: every figure comes from the same state of the file.
    if (!db.execute("BEGIN")) return std::nullopt;
    const bool read = readProfileCount(db, profile, out) && readCounts(db, profile, level, out) &&
                      readBins(db, profile, level, out.figures.solved, out) &&
                      readPeriods(db, profile, level, today, out) &&
                      readHands(db, profile, level, out);
    dropSolvedTimes(db);
    db.execute("COMMIT");
    if (!read) return std::nullopt;
    return out;
}
