#include "core/history/LevelFigures.h"

#include "core/history/HistoryFigures.h"
#include "core/history/HistoryRowFilter.h"
#include "core/history/HistorySchema.h"
#include "core/history/HumanFigures.h"
#include "core/sqlite/SqliteConnection.h"

#include <algorithm>
#include <array>
#include <limits>
#include <map>
#include <numeric>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace {

const QDate kEpochDay(1970, 1, 1);

// The level's counts of every day played, oldest first.
constexpr char kDays[] =
    "SELECT day, played, solved, hinted, rungs, practiced FROM play_days"
    " WHERE profile = ?1 AND level = ?2 ORDER BY day";

constexpr char kProfileCount[] =
    "SELECT coalesce(sum(played), 0) FROM play_days WHERE profile = ?1";

// The medians of the level's groups of timed solves of one kind (see HistorySchema.h), in
// order of their key, from a key on.
constexpr char kMedians[] =
    "SELECT group_key, solves, median_ms FROM play_medians"
    " WHERE profile = ?1 AND level = ?2 AND kind = ?3 AND group_key >= ?4 ORDER BY group_key";

// The level's timed solves counted per tenth of a second, shortest first.
constexpr char kTenths[] =
    "SELECT tenth, solves FROM play_times WHERE profile = ?1 AND level = ?2 ORDER BY tenth";

// The level's timed solves counted per millisecond from ?3 to ?4 ms, shortest first.
constexpr char kMsCounts[] =
    "SELECT ms, solves FROM play_ms WHERE profile = ?1 AND level = ?2 AND ms BETWEEN ?3 AND ?4"
    " ORDER BY ms";

// The lists of the own solves of the local days from ?3 to ?4 (see HistorySchema.h).
constexpr char kSolvesOfDays[] =
    "SELECT solves FROM play_solves WHERE profile = ?1 AND level = ?2 AND day BETWEEN ?3 AND ?4";

constexpr std::int64_t kMsPerTenth = 100;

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

// The four cards, ascending, of a hand's kHandKey; nothing for a key no four cards make.
std::optional<std::array<int, 4>> handCards(std::int64_t key) {
    std::array<int, 4> cards{};
    std::size_t count = 0;
    for (int card = 1; card <= 13; ++card)
        for (std::int64_t copies = (key >> (3 * card)) & 7; copies > 0; --copies) {
            if (count == cards.size()) return std::nullopt;
            cards[count++] = card;
        }
    if (count != cards.size() || key >> (3 * 14) != 0 || (key & 7) != 0) return std::nullopt;
    return cards;
}

// How the older play is shown: the first day of the bars of single days, and whether the
// bars before it are weeks or months.
struct PeriodLayout {
    std::int64_t recentFrom = 0;
    bool weekly = true;
};

// Counts, hints and the period bars' counts, from the per-day counts.
bool readDays(SqliteConnection& db, int profile, int level, QDate today, LevelFigures& out,
              PeriodLayout& layout) {
    SqliteStatement days = db.prepare(kDays);
    days.bind(1, profile).bind(2, level);
    layout.recentFrom = dayNumber(today) - (kRecentDays - 1);
    HistoryFigures& f = out.figures;
    for (bool first = true; days.next(); first = false) {
        const std::int64_t day = days.integer(0);
        if (first) layout.weekly = layout.recentFrom - day <= kWeeklySpanDays;
        const std::int64_t start = periodStart(day, layout.recentFrom, layout.weekly);
        if (out.periods.empty() || dayNumber(out.periods.back().day) != start) {
            DayProgress bar;
            bar.day = dayOf(start);
            bar.days = periodDays(bar.day, start, layout.recentFrom, layout.weekly);
            bar.daysPlayed = 0;
            out.periods.push_back(bar);
        }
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

struct GroupMedian {
    std::int64_t solves = 0;
    std::int64_t medianMs = 0;
};

// The kept medians of one kind of group, by key, from a key on; one left unknown by a change
// of the rows is taken from them.
bool readMedians(SqliteConnection& db, int profile, int level, SolveGroup kind,
                 std::int64_t fromKey, std::map<std::int64_t, GroupMedian>& medians) {
    SqliteStatement rows = db.prepare(kMedians);
    rows.bind(1, profile).bind(2, level).bind(3, static_cast<int>(kind)).bind(4, fromKey);
    std::vector<std::int64_t> unknown;
    while (rows.next()) {
        medians[rows.integer(0)] = {rows.integer(1), rows.integer(2)};
        if (rows.isNull(2)) unknown.push_back(rows.integer(0));
    }
    if (rows.failed()) return false;
    for (std::int64_t key : unknown) {
        GroupMedian& group = medians[key];
        const auto median = solveGroupMedian(db, profile, level, kind, key, group.solves);
        if (!median) return false;
        group.medianMs = *median;
    }
    return true;
}

// Appends the times of one day's list of own solves, "<ms>:<four hex cards>;" after another;
// false when the list is not one the game keeps.
bool appendListedTimes(std::string_view list, std::vector<std::int64_t>& times) {
    constexpr std::size_t kMostDigits = 8;  // a day's milliseconds
    constexpr std::size_t kCardsAndMarks = 6;
    std::size_t i = 0;
    while (i < list.size()) {
        std::int64_t ms = 0;
        const std::size_t start = i;
        for (; i < list.size() && list[i] >= '0' && list[i] <= '9'; ++i)
            ms = ms * 10 + (list[i] - '0');
        if (i == start || i - start > kMostDigits || list.size() - i < kCardsAndMarks ||
            list[i] != ':' || list[i + kCardsAndMarks - 1] != ';')
            return false;
        times.push_back(ms);
        i += kCardsAndMarks;
    }
    return true;
}

// The median of the own solves of the days from first to last, from their lists: for the bar
// that ends where the single days begin, a part of a week or month.
bool medianOfDays(SqliteConnection& db, int profile, int level, std::int64_t first,
                  std::int64_t last, std::optional<std::int64_t>& median) {
    SqliteStatement lists = db.prepare(kSolvesOfDays);
    lists.bind(1, profile).bind(2, level).bind(3, first).bind(4, last);
    std::vector<std::int64_t> times;
    while (lists.next()) {
        const std::optional<std::string> list = lists.narrowText(0);
        if (!list || !appendListedTimes(*list, times)) return false;
    }
    median = medianMs(std::move(times));
    return !lists.failed();
}

// Each bar's median: a single day's, a whole week's or month's as kept, or that of the part of
// a week or month before the single days.
bool readPeriodMedians(SqliteConnection& db, int profile, int level, const PeriodLayout& layout,
                       LevelFigures& out) {
    std::map<std::int64_t, GroupMedian> days;
    std::map<std::int64_t, GroupMedian> older;
    if (!readMedians(db, profile, level, SolveGroup::Day, layout.recentFrom, days) ||
        !readMedians(db, profile, level, layout.weekly ? SolveGroup::Week : SolveGroup::Month,
                     std::numeric_limits<std::int64_t>::min(), older))
        return false;
    for (DayProgress& bar : out.periods) {
        const std::int64_t start = dayNumber(bar.day);
        const bool recent = start >= layout.recentFrom;
        const int wholeDays = recent ? 1 : layout.weekly ? 7 : bar.day.daysInMonth();
        if (bar.days < wholeDays) {
            if (!medianOfDays(db, profile, level, start, start + bar.days - 1, bar.medianSolveMs))
                return false;
            continue;
        }
        const auto& kept = recent ? days : older;
        if (const auto found = kept.find(start); found != kept.end())
            bar.medianSolveMs = found->second.medianMs;
    }
    return true;
}

// The hands solved with the player's median on each beside people's.
bool readHands(SqliteConnection& db, int profile, int level, LevelFigures& out) {
    std::map<std::int64_t, GroupMedian> hands;
    if (!readMedians(db, profile, level, SolveGroup::Hand, 0, hands)) return false;
    for (const auto& [key, median] : hands) {
        const auto cards = handCards(key);
        if (!cards) return false;
        const auto people = humanFiguresFor(*cards);
        if (!people) continue;
        out.hands.push_back({*cards, people->medianSeconds,
                             static_cast<double>(median.medianMs) / 1000.0,
                             static_cast<int>(median.solves)});
    }
    std::sort(out.hands.begin(), out.hands.end(), [](const HandPoint& a, const HandPoint& b) {
        if (a.humanMedianSeconds != b.humanMedianSeconds)
            return a.humanMedianSeconds < b.humanMedianSeconds;
        return a.cards < b.cards;
    });
    return true;
}

// The level's timed solves as counts per tenth of a second, which find the solve of any rank
// and the bins' counts without reading a solve.
class TenthCounts {
public:
    bool read(SqliteConnection& db, int profile, int level) {
        SqliteStatement rows = db.prepare(kTenths);
        rows.bind(1, profile).bind(2, level);
        while (rows.next()) {
            m_tenths.push_back(rows.integer(0));
            m_before.push_back(total());
            m_counts.push_back(rows.integer(1));
        }
        return !rows.failed();
    }

    std::int64_t total() const { return m_before.empty() ? 0 : m_before.back() + m_counts.back(); }

    // The time of the solve at rank (0 for the shortest, below total()): found in its tenth
    // among the counts per millisecond.
    std::optional<std::int64_t> timeAtRank(SqliteConnection& db, int profile, int level,
                                           std::int64_t rank) const {
        const auto after = std::upper_bound(m_before.begin(), m_before.end(), rank);
        const auto k = static_cast<std::size_t>(after - m_before.begin()) - 1;
        SqliteStatement ms = db.prepare(kMsCounts);
        ms.bind(1, profile)
            .bind(2, level)
            .bind(3, m_tenths[k] * kMsPerTenth)
            .bind(4, m_tenths[k] * kMsPerTenth + kMsPerTenth - 1);
        for (std::int64_t before = m_before[k]; ms.next();) {
            before += ms.integer(1);
            if (rank < before) return ms.integer(0);
        }
        return std::nullopt;
    }

    // Bins of the width up to the one holding p95; the longer times in an overflow bin.
    void fillBins(std::int64_t p95, std::vector<TimeBin>& bins) const {
        // One bin is kept for the times beyond.
        const std::int64_t width = timeBinWidth(p95, kMostTimeBins - 1);
        const std::int64_t overflowBin = p95 / width + 1;
        for (std::int64_t k = 0; k < overflowBin; ++k) bins.push_back({k * width, (k + 1) * width});
        std::int64_t overflow = 0;
        // Every width is whole seconds, so a tenth lies in one bin.
        for (std::size_t i = 0; i < m_tenths.size(); ++i) {
            const std::int64_t k = m_tenths[i] * kMsPerTenth / width;
            if (k < overflowBin)
                bins[static_cast<std::size_t>(k)].count += static_cast<int>(m_counts[i]);
            else
                overflow += m_counts[i];
        }
        if (overflow > 0)
            bins.push_back(
                {overflowBin * width, overflowBin * width, static_cast<int>(overflow), true});
    }

private:
    std::vector<std::int64_t> m_tenths;
    std::vector<std::int64_t> m_counts;
    std::vector<std::int64_t> m_before;  // the solves in the tenths before
};

// The best and median time and the bins.
bool readTimes(SqliteConnection& db, int profile, int level, LevelFigures& out) {
    TenthCounts tenths;
    if (!tenths.read(db, profile, level)) return false;
    const std::int64_t n = tenths.total();
    if (n == 0) return true;
    const auto at = [&](std::int64_t rank) { return tenths.timeAtRank(db, profile, level, rank); };
    const auto best = at(0);
    const auto lower = at((n - 1) / 2);
    const auto upper = at(n / 2);
    const auto p95 = at((n - 1) * 95 / 100);
    if (!best || !lower || !upper || !p95) return false;
    out.figures.bestSolveMs = best;
    out.figures.medianSolveMs = std::midpoint(*lower, *upper);
    tenths.fillBins(*p95, out.bins);
    return true;
}

}  // namespace

std::optional<LevelFigures> readLevelFigures(SqliteConnection& db, int profile, int level,
                                             QDate today) {
    LevelFigures out;
    PeriodLayout layout;
    // One read transaction: every figure comes from the same state of the file.
    if (!db.execute("BEGIN")) return std::nullopt;
    const bool read = readDays(db, profile, level, today, out, layout) &&
                      readPeriodMedians(db, profile, level, layout, out) &&
                      readHands(db, profile, level, out) && readTimes(db, profile, level, out);
    db.execute("COMMIT");
    if (!read) return std::nullopt;
    return out;
}
