/*
 * Derives streaks and calendar marks from the daily results. dailyStreaks walks the distinct
 * solved Julian days in ascending order to count runs. dailyMonthMarks folds all results of a day
 * into its strongest mark, then emits one mark for each day of the month.
 */
#include "core/daily/DailyStreak.h"

#include <algorithm>
#include <map>
#include <set>

namespace {

// Each date once: a day solved in any of its results counts as solved.
std::set<qint64> solvedDays(const std::vector<DailyDayResult>& results) {
    std::set<qint64> days;
    for (const DailyDayResult& result : results)
        if (result.solved && result.day.isValid()) days.insert(result.day.toJulianDay());
    return days;
}

}  // namespace

DailyStreaks dailyStreaks(const std::vector<DailyDayResult>& results, const QDate& today) {
    const std::set<qint64> days = solvedDays(results);
    DailyStreaks streaks;
    int run = 0;
    qint64 previous = 0;
    for (qint64 day : days) {
        // A day that directly follows the previous one extends the run, and any gap restarts it at
        // 1. Days 10, 11 and 13 give runs of 1, 2 and 1, so the longest streak is 2.
        run = (run > 0 && day == previous + 1) ? run + 1 : 1;
        previous = day;
        streaks.longest = std::max(streaks.longest, run);
    }
    // The run that ends with the latest solved day is current while no whole day was missed
    // since: today may still be played.
    if (!days.empty() && today.isValid() && *days.rbegin() >= today.toJulianDay() - 1)
        streaks.current = run;
    return streaks;
}

std::vector<DailyDayMark> dailyMonthMarks(const std::vector<DailyDayResult>& results, int year,
                                          int month, const QDate& today) {
    const QDate first(year, month, 1);
    if (!first.isValid()) return {};
    std::map<qint64, DailyDayMark> marked;
    qint64 firstPlayed = 0;
    for (const DailyDayResult& result : results) {
        if (!result.day.isValid()) continue;
        const qint64 day = result.day.toJulianDay();
        // 0 means no day seen yet, so the first valid day sets firstPlayed; after that the
        // earliest day is kept.
        firstPlayed = firstPlayed == 0 ? day : std::min(firstPlayed, day);
        const DailyDayMark mark = !result.solved        ? DailyDayMark::Played
                                  : result.hintRung > 0 ? DailyDayMark::SolvedWithHints
                                                        : DailyDayMark::Solved;
        // operator[] starts a new day at None (value 0). Because the enum rises from None to
        // Solved, std::max keeps the best result of repeated entries.
        DailyDayMark& kept = marked[day];
        kept = std::max(kept, mark);
    }
    std::vector<DailyDayMark> marks;
    // Steps one day at a time until addDays crosses into the next month, giving one mark for each
    // day.
    for (QDate day = first; day.month() == month; day = day.addDays(1)) {
        const qint64 julian = day.toJulianDay();
        const auto found = marked.find(julian);
        // A day with no result counts as Missed only from the first played day up to yesterday;
        // today, later days and days before any play stay None.
        if (found != marked.end())
            marks.push_back(found->second);
        else if (firstPlayed != 0 && julian >= firstPlayed && day < today)
            marks.push_back(DailyDayMark::Missed);
        else
            marks.push_back(DailyDayMark::None);
    }
    return marks;
}
