/*
 * Reads a profile's hand-of-the-day results from daily_results in day order. It turns the stored
 * day counts into dates and a null solution class into none.
 */
#include "core/history/DailyResults.h"

#include "core/history/HistoryRecord.h"
#include "core/sqlite/SqliteConnection.h"

namespace {

constexpr char kResults[] =
    "SELECT day, solved, thinking_ms, hint_rung, solution_class, people_median_ms"
    " FROM daily_results WHERE profile = ?1 ORDER BY day";

}  // namespace

std::optional<std::vector<DailyHandResult>> readDailyResults(SqliteConnection& db, int profile) {
    SqliteStatement select = db.prepare(kResults);
    select.bind(1, profile);
    std::vector<DailyHandResult> results;
    while (select.next()) {
        DailyHandResult r;
        // Days are stored as a count from kFirstDailyDay: 0 is 1970-01-01, and 31 is 1970-02-01.
        r.day = kFirstDailyDay.addDays(select.integer(0));
        r.solved = select.integer(1) != 0;
        r.thinkingMs = select.integer(2);
        r.hintRung = static_cast<int>(select.integer(3));
        if (!select.isNull(4)) r.solutionClass = select.text(4);
        r.peopleMedianMs = select.integer(5);
        results.push_back(std::move(r));
    }
    // A read stopped by an error gives nothing rather than a partial list.
    if (select.failed()) return std::nullopt;
    return results;
}
