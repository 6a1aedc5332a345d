#include "HistoryGenerator.h"

#include "core/bank/PuzzleBank.h"
#include "core/history/HistorySchema.h"
#include "core/sqlite/SqliteConnection.h"
#include "core/sqlite/SqliteTransaction.h"

#include <QDateTime>
#include <QFile>
#include <QTimeZone>

#include <algorithm>
#include <array>
#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int kYearsOfPlay = 5;
constexpr int kOffsetMinutes = 8 * 60;

// The layout older games wrote, for timing the move to the current one.
constexpr char kVersionTwoLayout[] =
    "CREATE TABLE questions(id INTEGER PRIMARY KEY, profile INTEGER NOT NULL,"
    " level INTEGER NOT NULL, question TEXT NOT NULL, card1 INTEGER NOT NULL,"
    " card2 INTEGER NOT NULL, card3 INTEGER NOT NULL, card4 INTEGER NOT NULL,"
    " outcome TEXT NOT NULL CHECK(outcome IN ('right', 'wrong', 'skipped', 'unanswered')),"
    " thinking_ms INTEGER NOT NULL, played_at TEXT NOT NULL,"
    " hint_rung INTEGER NOT NULL DEFAULT 0, solution_class TEXT);"
    "CREATE INDEX questions_by_profile ON questions(profile, level);"
    "PRAGMA user_version = 2;";

constexpr char kInsertTwo[] =
    "INSERT INTO questions(profile, level, question, card1, card2, card3, card4, outcome,"
    " thinking_ms, played_at, hint_rung) VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11)";
constexpr char kInsertThree[] =
    "INSERT INTO questions(profile, level, question, card1, card2, card3, card4, outcome,"
    " thinking_ms, played_ms, utc_offset_min, hint_rung, practice)"
    " VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13)";

}  // namespace

bool generateHistory(const QString& path, const HistoryShape& shape) {
    QFile::remove(path);
    SqliteConnection db(path, SqliteConnection::Access::Create);
    if (!db.isOpen() || !db.execute("PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF;"))
        return false;
    // The current layout's own tables of solve times are made from the rows when the file moves
    // on to it, in far less time than its triggers take for a million rows one by one.
    constexpr int kRowsWrittenAt = 6;
    if (shape.version == 2 ? !db.execute(kVersionTwoLayout)
                           : !migrateHistorySchema(db, std::min(shape.version, kRowsWrittenAt)))
        return false;

    // The questions the game deals, so that practice finds them in the bank.
    LevelLists bank;
    if (loadPuzzleBank(bank, QStringLiteral(ZORBANIX_GENERATOR_BANK)) != BankLoadResult::Ok)
        return false;
    std::mt19937_64 random(shape.seed);
    // The first profile plays about half; the others each about half as much as the one before.
    std::discrete_distribution<int> profile({256, 128, 64, 32, 16, 8, 4, 2, 2});
    std::discrete_distribution<int> level({60, 28, 12});
    std::discrete_distribution<int> outcome({78, 8, 10, 4});
    const char* outcomes[] = {"right", "wrong", "skipped", "unanswered"};
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::normal_distribution<double> spread(0.0, 0.9);
    const int days = kYearsOfPlay * 365;
    const QTimeZone china(kOffsetMinutes * 60);

    SqliteTransaction transaction(db);
    SqliteStatement insert = db.prepare(shape.version == 2 ? kInsertTwo : kInsertThree);
    for (long long i = 0; i < shape.rows; ++i) {
        const int p = profile(random);
        const int l = level(random);
        const QuestionList& questions = bank[static_cast<std::size_t>(l)];
        const std::string& text = questions[random() % questions.size()];
        const std::array<int, 4> cards = readQuestionValues(text, l);
        // Busier lately: the square root puts more days near the end.
        const int daysBack = static_cast<int>(days * (1.0 - std::sqrt(unit(random))));
        const int minuteOfDay =
            std::clamp(static_cast<int>(20 * 60 + 120 * spread(random)), 0, 24 * 60 - 1);
        const QDateTime at(
            shape.lastDay.addDays(-daysBack),
            QTime(minuteOfDay / 60, minuteOfDay % 60, static_cast<int>(random() % 60)), china);
        const double typicalMs = 9'000.0 * (1 + l);
        const auto thinkingMs = std::min<std::int64_t>(
            static_cast<std::int64_t>(typicalMs * std::exp(spread(random))), 86'400'000);
        const int hint = unit(random) < 0.12 ? 1 + static_cast<int>(random() % 3) : 0;

        insert.reset();
        insert.bind(1, p).bind(2, l).bind(3, std::string_view(text));
        for (int k = 0; k < 4; ++k) insert.bind(4 + k, cards[static_cast<std::size_t>(k)]);
        insert.bind(8, QString::fromLatin1(outcomes[outcome(random)]));
        insert.bind(9, thinkingMs);
        if (shape.version == 2) {
            insert.bind(10, at.toString(Qt::ISODateWithMs)).bind(11, hint);
        } else {
            insert.bind(10, std::int64_t{at.toMSecsSinceEpoch()}).bind(11, kOffsetMinutes);
            insert.bind(12, hint).bind(13, unit(random) < 0.03 ? 1 : 0);
        }
        if (!insert.run()) return false;
    }
    return transaction.commit() && (shape.version == 2 || migrateHistorySchema(db, shape.version));
}
