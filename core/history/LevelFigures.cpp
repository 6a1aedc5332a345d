#include "core/history/LevelFigures.h"

#include "core/history/HistoryFigures.h"
#include "core/history/HumanFigures.h"
#include "core/sqlite/SqliteConnection.h"

#include <algorithm>
#include <array>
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

// The player's own solves at the level, in one list per local day (see HistorySchema.h).
constexpr char kSolves[] =
    "SELECT day, solves FROM play_solves WHERE profile = ?1 AND level = ?2 ORDER BY day";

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
    // Five compare-and-swaps order four cards; called once a solve, unlike a general sort.
    constexpr std::array<std::pair<std::size_t, std::size_t>, 5> kNetwork{
        {{0, 1}, {2, 3}, {0, 2}, {1, 3}, {1, 2}}};
    for (const auto& [i, j] : kNetwork)
        if (cards[j] < cards[i]) std::swap(cards[i], cards[j]);
    std::int64_t key = 0;
    for (int card : cards) key = key * 16 + card;
    return key;
}

std::array<int, 4> handCards(std::int64_t key) {
    std::array<int, 4> cards{};
    for (std::size_t k = cards.size(); k-- > 0; key /= 16) cards[k] = static_cast<int>(key % 16);
    return cards;
}

// Calls solve(time, cards) for each solve of one day's list, "<ms>:<four hex cards>;" after
// another; false when the list is not one the game keeps.
template <class Solve>
bool forEachSolve(std::string_view list, Solve solve) {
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
        std::array<int, 4> cards{};
        for (std::size_t k = 0; k < cards.size(); ++k) {
            const char c = list[i + 1 + k];
            cards[k] = c >= '1' && c <= '9' ? c - '0' : c >= 'a' && c <= 'd' ? c - 'a' + 10 : 0;
            if (cards[k] == 0) return false;
        }
        solve(ms, cards);
        i += kCardsAndMarks;
    }
    return true;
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

// Medians per period and per hand, the median and best time and the bins, from the lists of
// the days' solves. The solves are kept in one list in order of day, so that a period's times
// are one run of it; each hand's times are gathered into one more list, a run per hand.
bool readSolves(SqliteConnection& db, int profile, int level,
                const std::map<std::int64_t, std::size_t>& periodOfDay, LevelFigures& out) {
    SqliteStatement days = db.prepare(kSolves);
    days.bind(1, profile).bind(2, level);
    const auto solved = static_cast<std::size_t>(out.figures.solved);
    std::vector<std::int64_t> times;
    times.reserve(solved);
    std::vector<std::uint16_t> handOfTime;  // at the same place as its time
    handOfTime.reserve(solved);
    constexpr std::size_t kNoSolves = static_cast<std::size_t>(-1);
    std::vector<std::pair<std::size_t, std::size_t>> periodRuns(out.periods.size(),
                                                                {kNoSolves, kNoSolves});
    // Each hand's number, found through its key: four cards of four bits each.
    std::vector<int> handIndex(std::size_t{1} << 16, -1);
    std::vector<std::int64_t> handKeys;
    std::vector<std::size_t> handCounts;
    while (days.next()) {
        const auto found = periodOfDay.find(days.integer(0));
        if (found == periodOfDay.end()) return false;  // the counts were not kept
        auto& run = periodRuns[found->second];
        if (run.first == kNoSolves) run.first = times.size();
        // Days come in order, so a period's days follow each other.
        if (run.second != kNoSolves && run.second != times.size()) return false;
        const std::optional<std::string> list = days.narrowText(1);
        const bool read =
            list && forEachSolve(*list, [&](std::int64_t t, std::array<int, 4> cards) {
                const std::int64_t key = handKey(cards);
                int& index = handIndex[static_cast<std::size_t>(key)];
                if (index < 0) {
                    index = static_cast<int>(handKeys.size());
                    handKeys.push_back(key);
                    handCounts.push_back(0);
                }
                ++handCounts[static_cast<std::size_t>(index)];
                times.push_back(t);
                handOfTime.push_back(static_cast<std::uint16_t>(index));
            });
        if (!read) return false;
        run.second = times.size();
    }
    if (days.failed()) return false;

    std::vector<std::size_t> handStarts(handKeys.size() + 1, 0);
    std::partial_sum(handCounts.begin(), handCounts.end(), handStarts.begin() + 1);
    std::vector<std::int64_t> byHand(times.size());
    {
        std::vector<std::size_t> next(handStarts.begin(), handStarts.end() - 1);
        for (std::size_t k = 0; k < times.size(); ++k) byHand[next[handOfTime[k]]++] = times[k];
    }
    const std::span<std::int64_t> allTimes(times);
    for (std::size_t k = 0; k < periodRuns.size(); ++k) {
        const auto [first, last] = periodRuns[k];
        if (first != kNoSolves)
            out.periods[k].medianSolveMs = medianMsInPlace(allTimes.subspan(first, last - first));
    }
    for (std::size_t h = 0; h < handKeys.size(); ++h) {
        const std::array<int, 4> cards = handCards(handKeys[h]);
        const auto people = humanFiguresFor(cards);
        if (!people) continue;
        const std::span<std::int64_t> handSolves(byHand.data() + handStarts[h], handCounts[h]);
        out.hands.push_back({cards, people->medianSeconds,
                             static_cast<double>(*medianMsInPlace(handSolves)) / 1000.0,
                             static_cast<int>(handSolves.size())});
    }
    std::sort(out.hands.begin(), out.hands.end(), [](const HandPoint& a, const HandPoint& b) {
        if (a.humanMedianSeconds != b.humanMedianSeconds)
            return a.humanMedianSeconds < b.humanMedianSeconds;
        return a.cards < b.cards;
    });

    HistoryFigures& f = out.figures;
    if (!times.empty()) {
        f.bestSolveMs = *std::min_element(times.begin(), times.end());
        f.medianSolveMs = medianMsInPlace(times);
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
