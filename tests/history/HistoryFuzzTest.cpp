/*
 * Writes thousands of rows with arbitrary values straight into the history file through raw SQL,
 * then reads them back through HistoryStore. Every record returned must pass isSaneRecord, and the
 * figures, histograms, daily progress, scatter points and practice selection built from them must
 * stay within their bounds. A second test feeds extreme records directly to historyFigures and
 * medianMs. Values come from a seeded generator, and the seed is traced so that a failing run can
 * be repeated.
 */
#include "HistoryRows.h"
#include "RawHistory.h"
#include "core/history/HistoryFigures.h"
#include "core/history/HistoryRecord.h"
#include "core/history/HistorySeries.h"
#include "core/history/HistoryStore.h"
#include "core/history/PracticeSelection.h"
#include "support/HistorySeriesOracle.h"
#include "support/TempDataHome.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>

namespace {

// The int64 limits, used both as column edges and as the extreme thinking times below.
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();

// A column value: mostly edges and near-edges of the game's ranges and of the integer types,
// else anything.
std::int64_t anyInteger(std::mt19937_64& random) {
    // The bounds of the integer types and their neighbours. 4294967297 is 2^32 + 1, which would
    // become 1 if narrowed to 32 bits. kMostThinkingMs and one past it sit on either side of the
    // thinking-time limit.
    static const std::int64_t edges[] = {kMin,
                                         kMin + 1,
                                         -86'400'001,
                                         -1,
                                         0,
                                         1,
                                         2,
                                         3,
                                         4,
                                         8,
                                         9,
                                         12,
                                         13,
                                         14,
                                         2147483647,
                                         2147483648LL,
                                         4294967297LL,
                                         kMostThinkingMs,
                                         kMostThinkingMs + 1,
                                         kMax - 1,
                                         kMax};
    // Two draws in three pick an edge. The rest take a raw 64-bit value cast to signed, which may
    // be negative.
    if (random() % 3 != 0) return edges[random() % std::size(edges)];
    return static_cast<std::int64_t>(random());
}

QString anyText(std::mt19937_64& random) {
    // Texts for the question and solution-class columns: timestamps, extremes, the empty text and
    // junk. The first one holds a single quote, which exercises literal().
    static const char* texts[] = {"12'3b3b8b8",
                                  "",
                                  "2024-05-01T21:04:05.120+08:00",
                                  "9999-12-31T23:59:59.999+14:00",
                                  "0000-01-01T00:00:00.000Z",
                                  "yesterday",
                                  "x"};
    return QString::fromUtf8(texts[random() % std::size(texts)]);
}

// Doubles every single quote, as SQL string literals require, and wraps the text in quotes, so a'b
// becomes 'a''b'.
QString literal(const QString& text) {
    return QLatin1Char('\'') + QString(text).replace(QLatin1Char('\''), QStringLiteral("''")) +
           QLatin1Char('\'');
}

}  // namespace

// The reader of the history meets rows another program wrote with any values in every column:
// only sane rows come back, and every figure and chart computed from them stays in range. Run
// under the sanitizers, any overflow ends the test.
TEST(HistoryFuzz, anyValuesInEveryColumnAreReadSafely) {
    TempDataHome home;
    HistoryStore store;
    // One valid row is recorded and then read back. Reading waits for the queued write, so the
    // file and its table exist before raw SQL writes beside them.
    ASSERT_TRUE(store.record(played(0, 0, {1, 1, 4, 6}, QuestionOutcome::Right, 900)));
    ASSERT_TRUE(store.rowsFor(0));

    const auto seed = std::random_device{}();
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    std::mt19937_64 random(seed);
    const char* outcomes[] = {"right", "wrong", "skipped", "unanswered"};
    QStringList inserts;
    for (int row = 0; row < 3000; ++row) {
        QStringList values;
        // profile and level mostly valid, so that rows reach the figures of a profile.
        values << QString::number(random() % 2 ? static_cast<std::int64_t>(random() % 9)
                                               : anyInteger(random));
        values << QString::number(random() % 2 ? static_cast<std::int64_t>(random() % 3)
                                               : anyInteger(random));
        values << literal(anyText(random));
        for (int card = 0; card < 4; ++card)
            values << QString::number(random() % 2 ? static_cast<std::int64_t>(random() % 13 + 1)
                                                   : anyInteger(random));
        values << literal(QString::fromLatin1(outcomes[random() % 4]));
        values << QString::number(anyInteger(random));
        // played_ms and utc_offset_min take, half of the time, the values a well-formed row of the
        // queue-file test uses.
        values << (random() % 2 ? QStringLiteral("1714568645120")
                                : QString::number(anyInteger(random)));
        values << (random() % 2 ? QStringLiteral("480") : QString::number(anyInteger(random)));
        values << QString::number(anyInteger(random));
        values << (random() % 2 ? QStringLiteral("NULL") : literal(anyText(random)));
        inserts << QStringLiteral(
                       "INSERT INTO questions(profile, level, question, card1, card2, card3,"
                       " card4, outcome, thinking_ms, played_ms, utc_offset_min, hint_rung,"
                       " solution_class)"
                       " VALUES(%1);")
                       .arg(values.join(QStringLiteral(", ")));
    }
    // A single transaction, so the 3000 inserts land as one commit. The count of 3001 is these
    // rows plus the one recorded row.
    rawhistory::query(QStringLiteral("BEGIN;") + inserts.join(QString()) +
                      QStringLiteral("COMMIT;"));
    ASSERT_EQ(rawhistory::query("SELECT count(*) FROM questions"), QStringList{"3001"});

    int sane = 0;
    // Profiles 0 to 8 cover every value that random() % 9 gives. Rows with edge profiles are never
    // read back.
    for (int profile = 0; profile < 9; ++profile) {
        const auto rows = store.rowsFor(profile);
        ASSERT_TRUE(rows.has_value());
        for (const HistoryRecord& q : *rows) EXPECT_TRUE(isSaneRecord(q));
        sane += static_cast<int>(rows->size());

        const HistoryFigures figures = historyFigures(*rows, profile);
        EXPECT_GE(figures.successRate, 0.0);
        EXPECT_LE(figures.successRate, 1.0);
        if (figures.medianSolveMs) {
            EXPECT_GE(*figures.medianSolveMs, 0);
            EXPECT_LE(*figures.medianSolveMs, kMostThinkingMs);
        }
        // Each question can add at most kHighestHintRung to the total of hint rungs.
        EXPECT_LE(figures.hintRungs, figures.played * kHighestHintRung);
        for (int level = 0; level < 3; ++level) {
            const auto bins = solveTimeHistogram(*rows, profile, level);
            EXPECT_LE(bins.size(), static_cast<std::size_t>(kMostTimeBins));
            // fromMs below toMs rules out empty and reversed bins.
            for (const TimeBin& bin : bins) EXPECT_LT(bin.fromMs, bin.toMs);
        }
        for (const DayProgress& day : dailyProgress(*rows, profile))
            EXPECT_LE(day.solved, day.played);
        for (const HandPoint& point : handScatter(*rows, profile))
            EXPECT_LE(point.playerSeconds, kMostThinkingMs / 1000.0);
        EXPECT_LE(practiceHands(*rows, profile, 10).size(), 10u);
    }
    // Ensures the checks above were run on at least some rows read back.
    EXPECT_GT(sane, 0);
}

// The values the reader once let through: two thinking times of the largest integer and a
// hint rung far beyond the last one are left out of the figures, and a median of the largest
// times does not overflow.
TEST(HistoryFuzz, extremeRowsAreLeftOutOfTheFigures) {
    // The thinking time kMax and the hint rung 2147483647 leave both rows out. Only fine counts,
    // giving played 1, a median of 3000 and hint rungs 0. Its 3000 ms falls in 1000 ms bins from 0
    // up to 4000, which makes four bins.
    HistoryRecord slow = played(0, 0, {1, 1, 4, 6}, QuestionOutcome::Right, kMax);
    HistoryRecord hinted = played(0, 0, {1, 2, 3, 4}, QuestionOutcome::Right, 1000);
    hinted.hintRung = 2147483647;
    const HistoryRecord fine = played(0, 0, {2, 2, 2, 3}, QuestionOutcome::Right, 3000);
    const std::vector<HistoryRecord> rows = {slow, slow, hinted, hinted, fine};
    const HistoryFigures figures = historyFigures(rows, 0);
    EXPECT_EQ(figures.played, 1);
    EXPECT_EQ(figures.medianSolveMs, 3000);
    EXPECT_EQ(figures.hintRungs, 0);
    EXPECT_EQ(solveTimeHistogram(rows, 0, 0).size(), 4u);
    // The sum of either pair exceeds the int64 range. Yet the median comes back exact, and for
    // kMax - 1 and kMax the half is rounded down to kMax - 1.
    EXPECT_EQ(medianMs({kMax, kMax}), kMax);
    EXPECT_EQ(medianMs({kMax - 1, kMax}), kMax - 1);
}
