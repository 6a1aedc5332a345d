#include "core/bank/BankWriter.h"
#include "core/bank/PuzzleBank.h"
#include "core/bank/PuzzleBankPreload.h"
#include "core/settings/GameSettings.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <csignal>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

const QByteArray kKey = "61739584";

// Small encrypted banks made in a temporary folder for one test.
class PuzzleBankLoad : public ::testing::Test {
protected:
    QString pathOf(const char* name) const { return m_dir.filePath(QString::fromLatin1(name)); }

    // An encrypted database under the key with the statements run on it.
    QString makeDatabase(const char* sql, const QByteArray& key = kKey,
                         const char* name = "game24.db") const {
        const QString path = pathOf(name);
        sqlite3* db = nullptr;
        EXPECT_EQ(sqlite3_open(path.toUtf8().constData(), &db), SQLITE_OK);
        EXPECT_EQ(sqlite3_key(db, key.constData(), static_cast<int>(key.size())), SQLITE_OK);
        char* error = nullptr;
        EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &error), SQLITE_OK) << error;
        sqlite3_free(error);
        sqlite3_close(db);
        return path;
    }
    QString makeBank(const char* inserts, const QByteArray& key = kKey) const {
        const std::string sql =
            std::string("CREATE TABLE data24(question TEXT, level TEXT);") + inserts;
        return makeDatabase(sql.c_str(), key);
    }

    QTemporaryDir m_dir;
    LevelLists m_lists;
};

LevelLists levels(QuestionList beginner, QuestionList intermediate, QuestionList advanced) {
    return {std::move(beginner), std::move(intermediate), std::move(advanced)};
}

}  // namespace

// Rows load into the list of their level code, in stored order, a row stored twice once.
TEST_F(PuzzleBankLoad, loadsDistinctRowsByLevelInStoredOrder) {
    const QString path = makeBank(
        "INSERT INTO data24 VALUES('12z', '0'), ('12a', '0'), ('123', '2'), ('12m', '0'),"
        "('12z', '0'), ('12k', '1'), ('12a', '0');");
    ASSERT_EQ(loadPuzzleBank(m_lists, path, kKey), BankLoadResult::Ok);
    EXPECT_EQ(m_lists, levels({"12z", "12a", "12m"}, {"12k"}, {"123"}));
}

// The same text under two levels is a question of both.
TEST_F(PuzzleBankLoad, sameTextUnderTwoLevelsLoadsIntoBoth) {
    const QString path =
        makeBank("INSERT INTO data24 VALUES('121b2b3b4', '0'), ('121b2b3b4', '2');");
    ASSERT_EQ(loadPuzzleBank(m_lists, path, kKey), BankLoadResult::Ok);
    EXPECT_EQ(m_lists, levels({"121b2b3b4"}, {}, {"121b2b3b4"}));
}

// Only the exact codes "0", "1" and "2" name a level.
TEST_F(PuzzleBankLoad, skipsRowsWithOtherCodes) {
    const QString path = makeBank(
        "INSERT INTO data24 VALUES('a', '3'), ('b', ''), ('c', NULL), ('d', ' 0'), ('e', '00'),"
        "('f', '1 '), ('g', 'x'), ('h', 1), ('i', '1');");
    ASSERT_EQ(loadPuzzleBank(m_lists, path, kKey), BankLoadResult::Ok);
    // An integer 1 reads as the text "1", as the column is read as text.
    EXPECT_EQ(m_lists, levels({}, {"h", "i"}, {}));
}

// Loading appends to the m_lists and gives each room for 500 questions.
TEST_F(PuzzleBankLoad, reservesRoomAndAppends) {
    const QString path = makeBank("INSERT INTO data24 VALUES('new', '0');");
    m_lists[0] = {"old"};
    ASSERT_EQ(loadPuzzleBank(m_lists, path, kKey), BankLoadResult::Ok);
    EXPECT_EQ(m_lists[0], (QuestionList{"old", "new"}));
    for (const auto& list : m_lists) EXPECT_GE(list.capacity(), 500u);
}

// A missing file cannot be opened, and opening it leaves nothing behind.
TEST_F(PuzzleBankLoad, missingFileIsOpenFailedAndCreatesNothing) {
    const QString path = pathOf("game24.db");
    EXPECT_EQ(loadPuzzleBank(m_lists, path, kKey), BankLoadResult::OpenFailed);
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_TRUE(QDir(m_dir.path()).isEmpty());
    EXPECT_EQ(m_lists, LevelLists{});
}

// A bank that cannot be read as one is a database error, whatever the reason.
TEST_F(PuzzleBankLoad, unreadableBankIsDatabaseError) {
    const QString rows = makeBank("INSERT INTO data24 VALUES('121b2b3b4', '0');");
    EXPECT_EQ(loadPuzzleBank(m_lists, rows, "61739585"), BankLoadResult::DatabaseError);
    EXPECT_EQ(loadPuzzleBank(m_lists, rows, ""), BankLoadResult::DatabaseError);

    const QString otherTable =
        makeDatabase("CREATE TABLE data25(question TEXT, level TEXT);", kKey, "other.db");
    EXPECT_EQ(loadPuzzleBank(m_lists, otherTable, kKey), BankLoadResult::DatabaseError);

    QFile plain(pathOf("plain.db"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.write("not a database at all");
    plain.close();
    EXPECT_EQ(loadPuzzleBank(m_lists, plain.fileName(), kKey), BankLoadResult::DatabaseError);
    EXPECT_EQ(m_lists, LevelLists{});
}

// A page that fails its check halfway through the table is an error, not a shorter bank.
TEST_F(PuzzleBankLoad, damagedPageIsDatabaseErrorWithEmptyLists) {
    const QString path = makeBank(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 400)"
        "INSERT INTO data24 SELECT printf('12%03db', i) || hex(randomblob(40)), '0' FROM n;");
    ASSERT_EQ(loadPuzzleBank(m_lists, path, kKey), BankLoadResult::Ok);
    ASSERT_EQ(m_lists[0].size(), 400u);

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    file.seek(file.size() - 200);
    file.write(QByteArray(16, '\x5a'));
    file.close();

    m_lists = LevelLists{};
    EXPECT_EQ(loadPuzzleBank(m_lists, path, kKey), BankLoadResult::DatabaseError);
    EXPECT_EQ(m_lists, LevelLists{});
}

// Only a real table of the bank's two columns is read. A view is refused however few rows it
// would give, among them views whose reading never ends; so is a table of another layout.
// Each load runs in a child process, so that one that never ends fails the test instead of
// stalling it.
TEST_F(PuzzleBankLoad, viewsAndOtherLayoutsAreDatabaseErrors) {
    const std::string endless =
        "CREATE VIEW data24 AS WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n";
    const struct {
        const char* name;
        std::string sql;
    } cases[] = {
        {"distinct rows of an endless view",
         endless + ") SELECT DISTINCT '121b2b3b4' AS question, '0' AS level FROM n;"},
        {"the last of four billion rows",
         endless + " WHERE i < 4000000000) SELECT '121b2b3b4' AS question, '0' AS level FROM n"
                   " WHERE i = 4000000000;"},
        {"four billion rows ordered",
         endless + " WHERE i < 4000000000) SELECT printf('12%d', i) AS question, '0' AS level"
                   " FROM n ORDER BY i DESC;"},
        {"a plain view",
         "CREATE TABLE rows(question TEXT, level TEXT);"
         "INSERT INTO rows VALUES('121b2b3b4', '0');"
         "CREATE VIEW data24 AS SELECT * FROM rows;"},
        {"three columns", "CREATE TABLE data24(question TEXT, level TEXT, note TEXT);"},
        {"one column", "CREATE TABLE data24(question TEXT);"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(pathOf("game24.db"));
        const QString path = makeDatabase(c.sql.c_str());
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            LevelLists lists;
            const bool refused = loadPuzzleBank(lists, path, kKey) == BankLoadResult::DatabaseError;
            _exit(refused && lists == LevelLists{} ? 0 : 1);
        }
        int status = 0;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (waitpid(child, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > deadline) {
                kill(child, SIGKILL);
                waitpid(child, &status, 0);
                FAIL() << "the load did not end";
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    }
}

// A bank read ahead on its own thread hands over what a load into empty lists gives, in its
// place of whatever the lists held; one nobody takes is simply let go.
TEST_F(PuzzleBankLoad, readAheadGivesWhatALoadIntoEmptyListsGives) {
    const QString bank = makeBank("INSERT INTO data24 VALUES('12a', '0'), ('12b', '2');");
    const struct {
        const char* name;
        QString path;
        QByteArray key;
        BankLoadResult result;
    } cases[] = {
        {"bank", bank, kKey, BankLoadResult::Ok},
        {"missing", pathOf("missing.db"), kKey, BankLoadResult::OpenFailed},
        {"wrong key", bank, "61739585", BankLoadResult::DatabaseError},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LevelLists inPlace;
        ASSERT_EQ(loadPuzzleBank(inPlace, c.path, c.key), c.result);
        PuzzleBankPreload ahead(c.path, c.key);
        LevelLists taken = levels({"old"}, {}, {"older"});
        EXPECT_EQ(ahead.take(taken), c.result);
        EXPECT_EQ(taken, inPlace);
    }
    PuzzleBankPreload untaken(bank, kKey);
}

// A bank that a passphrase set by hand cannot open keeps the window's "数据库错误！", and
// standard error names the setting; with the shipped passphrase the setting is not blamed.
TEST_F(PuzzleBankLoad, aPassphraseThatFailsNamesItsSettingOnStandardError) {
    const QString bank = makeBank("INSERT INTO data24 VALUES('12a', '0');");
    QFile plain(pathOf("plain.db"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.write("not a database at all");
    plain.close();
    const struct {
        const char* name;
        QString path;
        QByteArray key;
        bool named;
    } cases[] = {
        {"junk passphrase", bank, "junk", true},
        {"empty passphrase", bank, "", true},
        {"shipped passphrase, damaged bank", plain.fileName(), kKey, false},
        {"shipped passphrase, good bank", bank, kKey, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testing::internal::CaptureStderr();
        LevelLists lists;
        const BankLoadResult result = PuzzleBankPreload(c.path, c.key).take(lists);
        const std::string err = testing::internal::GetCapturedStderr();
        if (c.named) {
            EXPECT_EQ(bankFailureMessage(result), QStringLiteral("数据库错误！"));
            EXPECT_NE(err.find("\"bank/key\""), std::string::npos) << err;
            EXPECT_NE(err.find(c.path.toStdString()), std::string::npos) << err;
        } else {
            EXPECT_EQ(err.find("bank/key"), std::string::npos) << err;
        }
    }
}

// Each failure has the window's message; success has none.
TEST(BankFailureMessage, namesEachFailure) {
    EXPECT_EQ(bankFailureMessage(BankLoadResult::OpenFailed), QStringLiteral("无法打开数据库!"));
    EXPECT_EQ(bankFailureMessage(BankLoadResult::DatabaseError), QStringLiteral("数据库错误！"));
    EXPECT_TRUE(bankFailureMessage(BankLoadResult::Ok).isEmpty());
}

// The writer stores the rows in order, encrypted: no plain SQLite header, and it replaces
// whatever file was there.
TEST_F(PuzzleBankLoad, writtenBankLoadsBackEncrypted) {
    const QString path = makeBank("INSERT INTO data24 VALUES('stale', '0');");
    writeBankFile(path, {{"12b", "1"}, {"12a", "1"}, {"123", "2"}, {"12c", "0"}}, kKey);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_FALSE(file.read(16).startsWith("SQLite format 3"));
    ASSERT_EQ(loadPuzzleBank(m_lists, path, kKey), BankLoadResult::Ok);
    EXPECT_EQ(m_lists, levels({"12c"}, {"12b", "12a"}, {"123"}));
}

// The game reads the bank with the key of the user's settings, "61739584" while none is set.
class BankKeySetting : public PuzzleBankLoad {
protected:
    void SetUp() override {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_config.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_config.path());
    }
    QTemporaryDir m_config;
};

TEST_F(BankKeySetting, defaultsToTheShippedPassphrase) {
    EXPECT_EQ(GameSettings().bankKey(), QByteArray("61739584"));
}

TEST_F(BankKeySetting, settingChangesTheKeyTheLoaderUses) {
    QSettings(QSettings::IniFormat, QSettings::UserScope, "Zorbanix", "Zorbanix")
        .setValue("bank/key", "other passphrase");
    EXPECT_EQ(GameSettings().bankKey(), QByteArray("other passphrase"));

    const QString path =
        makeBank("INSERT INTO data24 VALUES('121b2b3b4', '1');", "other passphrase");
    ASSERT_EQ(loadPuzzleBank(m_lists, path, GameSettings().bankKey()), BankLoadResult::Ok);
    EXPECT_EQ(m_lists[1], QuestionList{"121b2b3b4"});
}
