#include "HistoryRows.h"
#include "RawHistory.h"
#include "core/history/HistorySchema.h"
#include "core/history/HistoryStore.h"
#include "core/store/SqliteKeyValueStore.h"
#include "support/TempDataHome.h"

#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QFuture>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace {

constexpr QFileDevice::Permissions kPrivate = QFile::ReadOwner | QFile::WriteOwner;

// The file's mode bits, without Qt's repetition of the owner's as the current user's.
QFileDevice::Permissions mode(const QString& path) {
    return QFile::permissions(path) & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser);
}

class HistoryStoreTest : public testing::Test {
protected:
    TempDataHome home;
    HistoryStore store;
};

// The layout an older game wrote: version 1, before hints and solution classes were kept.
void writeVersionOneFile() {
    rawhistory::writeVersionOneFile(
        QStringLiteral("(3, 1, '123b3b8b8', 3, 3, 8, 8, 'wrong', 41250,"
                       " '2023-11-30T08:15:00.000+01:00')"));
}

}  // namespace

// Every field of a question comes back as it was recorded, oldest first, per profile and
// level; texts with quotes are kept as they are.
TEST_F(HistoryStoreTest, recordedQuestionsComeBackPerProfileAndLevel) {
    HistoryRecord hinted = played(2, 1, {12, 1, 10, 7}, QuestionOutcome::Right, 12'400);
    hinted.hintRung = 2;
    hinted.solutionClass = QStringLiteral("(a+b)*c'); DROP TABLE questions; --");
    hinted.questionText = "9'b1b5b5";
    const std::vector<HistoryRecord> profileTwo = {
        played(2, 0, {3, 3, 8, 8}, QuestionOutcome::Skipped, 5'000),
        hinted,
        played(2, 0, {1, 1, 4, 6}, QuestionOutcome::Unanswered, 800),
        played(2, 2, {2, 3, 5, 12}, QuestionOutcome::Wrong, 207'890),
    };
    ASSERT_TRUE(store.record(played(5, 0, {1, 2, 3, 4}, QuestionOutcome::Right, 1)));
    for (const HistoryRecord& q : profileTwo) ASSERT_TRUE(store.record(q));

    EXPECT_EQ(store.rowsFor(2), profileTwo);
    EXPECT_EQ(store.rowsFor(2, 0), (std::vector<HistoryRecord>{profileTwo[0], profileTwo[2]}));
    EXPECT_EQ(store.rowsFor(2, 1), std::vector<HistoryRecord>{hinted});
    EXPECT_EQ(store.rowsFor(7), std::vector<HistoryRecord>{});
    // 2024-05-01T21:04:05.120+08:00 as UTC milliseconds and the offset in minutes.
    EXPECT_EQ(rawhistory::query("SELECT played_ms || ' ' || utc_offset_min FROM questions"
                                " WHERE profile = 2 LIMIT 1"),
              QStringList{"1714568645120 480"});
    EXPECT_EQ(rawhistory::query("SELECT count(*) FROM questions"), QStringList{"5"});

    ASSERT_TRUE(store.clearProfile(2));
    EXPECT_EQ(store.rowsFor(2), std::vector<HistoryRecord>{});
    EXPECT_EQ(store.rowsFor(5)->size(), 1u);
}

// history.db lies beside the progress store, private to the user, in the current layout;
// a file made readable by others is made private again.
TEST_F(HistoryStoreTest, fileLiesBesideTheProgressStoreAndIsPrivate) {
    EXPECT_EQ(HistoryStore::filePath(),
              QFileInfo(SqliteKeyValueStore::filePath()).path() + "/history.db");
    EXPECT_EQ(store.rowsFor(0), std::vector<HistoryRecord>{});
    EXPECT_FALSE(QFileInfo::exists(HistoryStore::filePath())) << "reading created the file";

    ASSERT_TRUE(store.record(played(0, 0, {1, 1, 4, 6}, QuestionOutcome::Right, 900)));
    ASSERT_EQ(store.rowsFor(0)->size(), 1u);
    EXPECT_EQ(mode(HistoryStore::filePath()), kPrivate);
    EXPECT_EQ(rawhistory::userVersion(), kHistorySchemaVersion);

    ASSERT_TRUE(QFile::setPermissions(HistoryStore::filePath(),
                                      kPrivate | QFile::ReadGroup | QFile::ReadOther));
    ASSERT_TRUE(store.rowsFor(0).has_value());
    EXPECT_EQ(mode(HistoryStore::filePath()), kPrivate);
}

// A file an older game wrote is brought to the current layout when it is opened: its
// questions stay, with no hints and no solution class, and new ones can be added.
TEST_F(HistoryStoreTest, versionOneFileIsMigratedOnOpen) {
    writeVersionOneFile();
    ASSERT_EQ(rawhistory::userVersion(), 1);

    const auto rows = store.rowsFor(3);
    ASSERT_TRUE(rows.has_value());
    ASSERT_EQ(rows->size(), 1u);
    const HistoryRecord& old = rows->front();
    EXPECT_EQ(old.questionText, "123b3b8b8");
    EXPECT_EQ(old.level, 1);
    EXPECT_EQ(old.cards, (std::array<int, 4>{3, 3, 8, 8}));
    EXPECT_EQ(old.outcome, QuestionOutcome::Wrong);
    EXPECT_EQ(old.thinkingMs, 41'250);
    EXPECT_EQ(old.hintRung, 0);
    EXPECT_EQ(old.solutionClass, std::nullopt);
    EXPECT_EQ(old.playedAt.toString(Qt::ISODateWithMs), "2023-11-30T08:15:00.000+01:00");
    EXPECT_EQ(rawhistory::userVersion(), kHistorySchemaVersion);

    HistoryRecord added = played(3, 1, {3, 3, 8, 8}, QuestionOutcome::Right, 30'000);
    added.hintRung = 1;
    added.solutionClass = QStringLiteral("8/(3-8/3)");
    ASSERT_TRUE(store.record(added));
    EXPECT_EQ(store.rowsFor(3), (std::vector<HistoryRecord>{old, added}));
    EXPECT_EQ(rawhistory::query("PRAGMA integrity_check"), QStringList{"ok"});
}

// A version-2 file's times of play, written as text with the player's offset, become UTC
// milliseconds with the offset kept in minutes, in one step: local dates read the same, and
// a time nobody could read is not carried over. The figures' index is made.
TEST_F(HistoryStoreTest, versionTwoTimesOfPlayBecomeMillisecondsWithTheirOffset) {
    writeVersionOneFile();
    rawhistory::query(QStringLiteral(
        "ALTER TABLE questions ADD COLUMN hint_rung INTEGER NOT NULL DEFAULT 0;"
        "ALTER TABLE questions ADD COLUMN solution_class TEXT;"
        "INSERT INTO questions(profile, level, question, card1, card2, card3, card4, outcome,"
        " thinking_ms, played_at, hint_rung) VALUES"
        " (3, 1, '121b1b4b6', 1, 1, 4, 6, 'right', 900, '2024-02-29T23:59:59.999-05:30', 2),"
        " (3, 1, '121b1b4b6', 1, 1, 4, 6, 'skipped', 1, '2021-01-01T00:00:00.000Z', 0),"
        " (3, 1, '121b1b4b6', 1, 1, 4, 6, 'right', 5, 'not a time', 0);"
        "PRAGMA user_version = 2;"));

    const auto rows = store.rowsFor(3, 1);
    ASSERT_TRUE(rows.has_value());
    ASSERT_EQ(rows->size(), 3u);
    QStringList times;
    for (const HistoryRecord& q : *rows) times << q.playedAt.toString(Qt::ISODateWithMs);
    EXPECT_EQ(times, (QStringList{"2021-01-01T00:00:00.000Z", "2023-11-30T08:15:00.000+01:00",
                                  "2024-02-29T23:59:59.999-05:30"}));
    EXPECT_EQ(rows->back().hintRung, 2);
    EXPECT_FALSE(rows->back().practice);
    EXPECT_EQ(rawhistory::query("SELECT played_ms FROM questions WHERE thinking_ms = 900"),
              QStringList{"1709270999999"});
    EXPECT_EQ(rawhistory::query("SELECT count(*) FROM questions"), QStringList{"3"});
    EXPECT_EQ(rawhistory::query("SELECT name FROM sqlite_master WHERE type = 'index'"
                                " AND name NOT LIKE 'sqlite_autoindex_%' ORDER BY name"),
              (QStringList{"questions_by_play", "questions_daily", "questions_day_times",
                           "questions_hand_times", "questions_solved"}));
    EXPECT_EQ(rawhistory::userVersion(), kHistorySchemaVersion);

    HistoryRecord practised = played(3, 1, {2, 2, 6, 6}, QuestionOutcome::Wrong, 700);
    practised.practice = true;
    ASSERT_TRUE(store.record(practised));
    EXPECT_TRUE(store.rowsFor(3, 1)->back().practice);
}

// A store that goes while a read aside brings a large version-2 file to the current layout
// stops that move where it is: the store never waits the move out, the file stays as it was
// (the move is rolled back) and the read answers nothing.
TEST_F(HistoryStoreTest, aStoreThatGoesStopsItsReadAside) {
    constexpr int kRows = 300'000;
    writeVersionOneFile();
    rawhistory::query(
        QStringLiteral(
            "ALTER TABLE questions ADD COLUMN hint_rung INTEGER NOT NULL DEFAULT 0;"
            "ALTER TABLE questions ADD COLUMN solution_class TEXT;"
            "WITH RECURSIVE n(i) AS (SELECT 2 UNION ALL SELECT i + 1 FROM n WHERE i < %1)"
            " INSERT INTO questions(profile, level, question, card1, card2, card3, card4, outcome,"
            " thinking_ms, played_at) SELECT 3, 1, '121b1b4b6', 1, 1, 4, 6, 'right', i,"
            " '2023-11-30T08:15:00.000+01:00' FROM n;"
            "PRAGMA user_version = 2;")
            .arg(kRows));
    const QString journal = HistoryStore::filePath() + QStringLiteral("-journal");

    auto reading = std::make_unique<HistoryStore>();
    const QFuture<std::optional<LevelFigures>> figures =
        reading->levelFiguresAside(3, 1, QDate::currentDate());
    // The move is under way once it writes: its journal shows.
    QElapsedTimer waited;
    waited.start();
    while (!QFile::exists(journal) && !figures.isFinished() && waited.elapsed() < 60'000)
        QThread::yieldCurrentThread();
    ASSERT_FALSE(figures.isFinished()) << "the move ended before the store went";
    reading.reset();

    EXPECT_TRUE(figures.isFinished());
    EXPECT_FALSE(figures.resultCount() > 0 && figures.result().has_value());
    EXPECT_FALSE(QFile::exists(journal));
    EXPECT_EQ(rawhistory::userVersion(), 2);
    EXPECT_EQ(rawhistory::query("SELECT count(*) FROM questions"),
              QStringList{QString::number(kRows)});
}

// Each read comes from the file at the history's place then, also when another program put
// another file there or deleted it since the same store's last read.
TEST_F(HistoryStoreTest, readsFollowTheFileAtThePlace) {
    const QString path = HistoryStore::filePath();
    const QString copy = path + QStringLiteral(".copy");
    const auto playedNow = [this] {
        const auto figures = store.levelFigures(0, 0, QDate::currentDate());
        return figures ? figures->figures.played : -1;
    };
    const auto record = [this](int count) {
        for (int i = 0; i < count; ++i)
            ASSERT_TRUE(store.record(played(0, 0, {1, 1, 4, 6}, QuestionOutcome::Right, 900)));
    };
    record(1);
    EXPECT_EQ(playedNow(), 1);
    ASSERT_TRUE(QFile::copy(path, copy));
    record(1);
    EXPECT_EQ(playedNow(), 2);

    ASSERT_EQ(std::rename(QFile::encodeName(copy).constData(), QFile::encodeName(path).constData()),
              0);
    EXPECT_EQ(playedNow(), 1);
    ASSERT_TRUE(QFile::remove(path));
    EXPECT_EQ(playedNow(), 0);
    record(3);
    EXPECT_EQ(playedNow(), 3);
}

// A file from a newer game is neither written nor read, and stays as it was; the writing
// thread says that the question could not be written.
TEST_F(HistoryStoreTest, fileOfANewerGameIsLeftAlone) {
    writeVersionOneFile();
    rawhistory::query(QStringLiteral("PRAGMA user_version = 9"));
    std::atomic<int> failures = 0;
    store.setProblemListener([&failures](HistoryStore::WriteProblem problem) {
        if (problem == HistoryStore::WriteProblem::Failed) ++failures;
    });
    store.record(played(3, 0, {1, 1, 4, 6}, QuestionOutcome::Right, 900));
    EXPECT_EQ(store.rowsFor(3), std::nullopt);
    EXPECT_EQ(failures, 1);
    EXPECT_FALSE(store.clearProfile(3));
    EXPECT_EQ(rawhistory::userVersion(), 9);
    EXPECT_EQ(rawhistory::query("SELECT count(*) FROM questions"), QStringList{"1"});
}

// A question out of range is refused, and nothing is written for it.
TEST_F(HistoryStoreTest, outOfRangeQuestionsAreRefused) {
    const HistoryRecord good = played(0, 0, {1, 1, 4, 6}, QuestionOutcome::Right, 900);
    const std::vector<std::pair<const char*, void (*)(HistoryRecord&)>> faults = {
        {"profile 9", [](HistoryRecord& q) { q.profile = 9; }},
        {"profile -1", [](HistoryRecord& q) { q.profile = -1; }},
        {"level 3", [](HistoryRecord& q) { q.level = 3; }},
        {"card 0", [](HistoryRecord& q) { q.cards[2] = 0; }},
        {"card 14", [](HistoryRecord& q) { q.cards[0] = 14; }},
        {"negative time", [](HistoryRecord& q) { q.thinkingMs = -1; }},
        {"negative rung", [](HistoryRecord& q) { q.hintRung = -1; }},
        {"no time of play", [](HistoryRecord& q) { q.playedAt = QDateTime(); }},
    };
    for (const auto& [name, fault] : faults) {
        HistoryRecord q = good;
        fault(q);
        EXPECT_FALSE(store.record(q)) << name;
    }
    EXPECT_FALSE(QFileInfo::exists(HistoryStore::filePath()));
    ASSERT_TRUE(store.record(good));
    EXPECT_EQ(store.rowsFor(0), std::vector<HistoryRecord>{good});
}

// A folder that cannot be made is a failure returned to the caller; there is then no
// history to read.
TEST_F(HistoryStoreTest, unwritablePlaceIsReportedAsFailure) {
    const QString folder = QFileInfo(HistoryStore::filePath()).path();
    QDir().mkpath(QFileInfo(folder).path());
    QFile blocker(folder);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly) && blocker.write("not a folder") > 0);
    blocker.close();

    EXPECT_FALSE(store.record(played(0, 0, {1, 1, 4, 6}, QuestionOutcome::Right, 900)));
    EXPECT_EQ(store.rowsFor(0), std::vector<HistoryRecord>{});
}

// A row another program spoiled is passed over; the others still come back.
TEST_F(HistoryStoreTest, spoiledRowsArePassedOver) {
    const HistoryRecord good = played(1, 0, {1, 1, 4, 6}, QuestionOutcome::Right, 900);
    ASSERT_TRUE(store.record(good));
    ASSERT_TRUE(store.record(good));
    ASSERT_EQ(store.rowsFor(1)->size(), 2u);
    rawhistory::query("UPDATE questions SET played_ms = -1 WHERE id = 1");
    EXPECT_EQ(store.rowsFor(1), std::vector<HistoryRecord>{good});
}

namespace {

bool writePlainFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() &&
           file.setPermissions(kPrivate | QFile::ReadGroup | QFile::ReadOther);
}

QByteArray contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

// Whatever stands at history.db other than the game's own plain file is never written into
// nor made private: a link to the player's notes, a link to another program's database, a
// folder, and that other database itself put in the file's place. The history is then
// unavailable and says so.
TEST_F(HistoryStoreTest, aPlaceThatIsNotTheGamesOwnFileIsLeftAsItIs) {
    const QString path = HistoryStore::filePath();
    const QString folder = QFileInfo(path).path();
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString notes = folder + QStringLiteral("/notes.txt");
    ASSERT_TRUE(writePlainFile(notes, "my notes"));
    const QString other = folder + QStringLiteral("/other.db");
    const QString otherSql = QStringLiteral("CREATE TABLE mine(x INTEGER);");

    const std::vector<std::pair<const char*, std::function<void()>>> places = {
        {"link to notes", [&] { QFile::link(notes, path); }},
        {"link to a database",
         [&] {
             rawhistory::query(otherSql);
             QFile::rename(path, other);
             QFile::link(other, path);
         }},
        {"folder", [&] { QDir().mkdir(path); }},
        {"another program's database", [&] { rawhistory::query(otherSql); }},
    };
    for (const auto& [name, make] : places) {
        SCOPED_TRACE(name);
        QFile::remove(path);
        QDir().rmdir(path);
        QFile::remove(other);
        make();
        const QFileDevice::Permissions before = QFile::permissions(path);
        store.record(played(0, 0, {1, 1, 4, 6}, QuestionOutcome::Right, 900));
        EXPECT_NE(store.rowsFor(0), std::vector<HistoryRecord>{});
        // Another program's database in the file's own place may be made private; nothing
        // else is.
        if (std::string_view(name) != "another program's database") {
            EXPECT_EQ(QFile::permissions(path), before);
        }
        EXPECT_EQ(contentOf(notes), QByteArray("my notes"));
        EXPECT_EQ(mode(notes), kPrivate | QFile::ReadGroup | QFile::ReadOther);
        if (std::string_view(name).ends_with("database")) {
            EXPECT_EQ(rawhistory::query("SELECT name FROM sqlite_master"), QStringList{"mine"});
        }
    }
}
