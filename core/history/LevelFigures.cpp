#include "core/history/LevelFigures.h"

#include "core/history/HistoryRowFilter.h"
#include "core/history/HumanFigures.h"
#include "core/history/MedianTime.h"
#include "core/sqlite/SqliteConnection.h"

#include <algorithm>
#include <map>
#include <string>
#include <unordered_map>

namespace {

const QDate kEpochDay(1970, 1, 1);

// The level's counts of every day played, oldest first.
constexpr char kDays[] =
    "SELECT day, played, solved, hinted, rungs, practiced FROM play_days"
    " WHERE profile = ?1 AND level = ?2 ORDER BY day";

constexpr char kProfileCount[] =
    "SELECT coalesce(sum(played), 0) FROM play_days WHERE profile = ?1";

// The player's own solves at the level, each with its time, local day and cards; read from
// their index alone.
const std::string kSolves =
    "SELECT thinking_ms, " + rowSql(kLocalDay, "") +
    ", card1, card2, card3, card4 FROM questions INDEXED BY questions_solved"
    " WHERE profile = ?1 AND level = ?2 AND" +
    rowSql(kOwnSolve, "") + "AND" + rowSql(kSaneRow, "");

std::int64_t dayNumber(QDate day) {
    return kEpochDay.daysTo(day);
}

QDate dayOf(std::int64_t number) {
    return kEpochDay.addDays(number);
}

// The day the period of a day starts: the day itself from recentFrom on; before, its week's
// Monday when weekly, else the first of its month.
std::int64_t periodStart(std::int64_t day, std::int64_t recentFrom, bool weekly) {
    if (day >= recentFrom) return day;
    const QDate date = dayOf(day);
    if (weekly) return day - (date.dayOfWeek() - 1);
    return dayNumber(QDate(date.year(), date.month(), 1));
}

int periodDays(QDate start, std::int64_t key, std::int64_t recentFrom, bool weekly) {
    if (key >= recentFrom) return 1;
    const int days = weekly ? 7 : start.daysInMonth();
    return static_cast<int>(std::min<std::int64_t>(days, recentFrom - key));
}

// The cards of a hand in ascending order, one key for every order they were dealt in.
std::int64_t handKey(std::array<int, 4> cards) {
    std::sort(cards.begin(), cards.end());
    std::int64_t key = 0;
    for (int card : cards) key = key * 16 + card;
    return key;
}

std::array<int, 4> handCards(std::int64_t key) {
    std::array<int, 4> cards{};
    for (std::size_t k = cards.size(); k-- > 0; key /= 16) cards[k] = static_cast<int>(key % 16);
    return cards;
}

// The time at rank (0 for the shortest) among times; reorders them.
std::int64_t timeAtRank(std::vector<std::int64_t>& times, std::size_t rank) {
    std::nth_element(times.begin(), times.begin() + static_cast<std::ptrdiff_t>(rank), times.end());
    return times[rank];
}

// Counts, hints and the period bars' counts, from the per-day counts.
bool readDays(SqliteConnection& db, int profile, int level, QDate today, LevelFigures& out,
              std::map<std::int64_t, std::size_t>& periodOfDay) {
    SqliteStatement days = db.prepare(kDays);
    days.bind(1, profile).bind(2, level);
    const std::int64_t recentFrom = dayNumber(today) - (kRecentDays - 1);
    bool weekly = true;
    HistoryFigures& f = out.figures;
    for (bool first = true; days.next(); first = false) {
        const std::int64_t day = days.integer(0);
        if (first) weekly = recentFrom - day <= kWeeklySpanDays;
        const std::int64_t start = periodStart(day, recentFrom, weekly);
        if (out.periods.empty() || dayNumber(out.periods.back().day) != start) {
            DayProgress bar;
            bar.day = dayOf(start);
            bar.days = periodDays(bar.day, start, recentFrom, weekly);
            bar.daysPlayed = 0;
            out.periods.push_back(bar);
        }
        periodOfDay[day] = out.periods.size() - 1;
        DayProgress& bar = out.periods.back();
        ++bar.daysPlayed;
        bar.played += static_cast<int>(days.integer(1));
        bar.solved += static_cast<int>(days.integer(2));
        f.played += static_cast<int>(days.integer(1));
        f.solved += static_cast<int>(days.integer(2));
        f.hintedQuestions += static_cast<int>(days.integer(3));
        f.hintRungs += static_cast<int>(days.integer(4));
        out.practiceQuestions += static_cast<int>(days.integer(5));
    }
    if (f.played > 0) f.successRate = static_cast<double>(f.solved) / f.played;
    SqliteStatement count = db.prepare(kProfileCount);
    count.bind(1, profile);
    if (!count.next()) return false;
    out.profileQuestions = static_cast<int>(count.integer(0));
    return !days.failed();
}

void fillBins(std::vector<std::int64_t>& times, LevelFigures& out) {
    if (times.empty()) return;
    const std::int64_t p95 = timeAtRank(times, (times.size() - 1) * 95 / 100);
    // One bin is kept for the times beyond.
    const std::int64_t width = timeBinWidth(p95, kMostTimeBins - 1);
    const std::int64_t overflowBin = p95 / width + 1;
    for (std::int64_t k = 0; k < overflowBin; ++k) out.bins.push_back({k * width, (k + 1) * width});
    int overflow = 0;
    for (std::int64_t t : times) {
        const std::int64_t k = t / width;
        if (k < overflowBin)
            ++out.bins[static_cast<std::size_t>(k)].count;
        else
            ++overflow;
    }
    if (overflow > 0)
        out.bins.push_back({overflowBin * width, overflowBin * width, overflow, true});
}

// Medians per period and per hand, the median and best time and the bins, from one pass
// over the solves.
bool readSolves(SqliteConnection& db, int profile, int level,
                const std::map<std::int64_t, std::size_t>& periodOfDay, LevelFigures& out) {
    SqliteStatement solves = db.prepare(kSolves.c_str());
    solves.bind(1, profile).bind(2, level);
    std::vector<std::int64_t> times;
    times.reserve(static_cast<std::size_t>(out.figures.solved));
    std::vector<std::vector<std::int64_t>> periodTimes(out.periods.size());
    std::unordered_map<std::int64_t, std::vector<std::int64_t>> handTimes;
    std::int64_t lastDay = -1;
    std::size_t period = 0;
    while (solves.next()) {
        const std::int64_t t = solves.integer(0);
        times.push_back(t);
        const std::int64_t day = solves.integer(1);
        if (day != lastDay) {
            const auto found = periodOfDay.find(day);
            if (found == periodOfDay.end()) return false;  // the counts were not kept
            period = found->second;
            lastDay = day;
        }
        periodTimes[period].push_back(t);
        std::array<int, 4> cards{};
        for (std::size_t k = 0; k < cards.size(); ++k)
            cards[k] = static_cast<int>(solves.integer(2 + static_cast<int>(k)));
        handTimes[handKey(cards)].push_back(t);
    }
    if (solves.failed()) return false;

    for (std::size_t k = 0; k < periodTimes.size(); ++k)
        out.periods[k].medianSolveMs = medianMs(std::move(periodTimes[k]));
    for (auto& [key, handSolves] : handTimes) {
        const std::array<int, 4> cards = handCards(key);
        const auto people = humanFiguresFor(cards);
        if (!people) continue;
        const int n = static_cast<int>(handSolves.size());
        out.hands.push_back({cards, people->medianSeconds,
                             static_cast<double>(*medianMs(std::move(handSolves))) / 1000.0, n});
    }
    std::sort(out.hands.begin(), out.hands.end(), [](const HandPoint& a, const HandPoint& b) {
        if (a.humanMedianSeconds != b.humanMedianSeconds)
            return a.humanMedianSeconds < b.humanMedianSeconds;
        return a.cards < b.cards;
    });

    HistoryFigures& f = out.figures;
    if (!times.empty()) {
        f.bestSolveMs = *std::min_element(times.begin(), times.end());
        f.medianSolveMs = medianMs(times);
    }
    fillBins(times, out);
    return true;
}

}  // namespace

std::optional<LevelFigures> readLevelFigures(SqliteConnection& db, int profile, int level,
                                             QDate today) {
    LevelFigures out;
    std::map<std::int64_t, std::size_t> periodOfDay;
    // One read transaction: every figure comes from the same state of the file.
    if (!db.execute("BEGIN")) return std::nullopt;
    const bool read = readDays(db, profile, level, today, out, periodOfDay) &&
                      readSolves(db, profile, level, periodOfDay, out);
    db.execute("COMMIT");
    if (!read) return std::nullopt;
    return out;
}
