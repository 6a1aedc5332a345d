#include "core/bank/BankKeyDerivation.h"
#include "core/bank/BankWriter.h"
#include "core/bank/PuzzleBank.h"
#include "support/SourcePath.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

QByteArray hex(const BankCipherKey& key, int bytes) {
    return QByteArray(reinterpret_cast<const char*>(key.data()), bytes).toHex();
}

struct Stretch {
    QByteArray passphrase;
    QByteArray salt;
    int rounds;
};

}  // namespace

// Published PBKDF2-HMAC-SHA1 results (RFC 6070).
TEST(BankKeyDerivation, matchesPublishedPbkdf2Results) {
    EXPECT_EQ(hex(pbkdf2HmacSha1("password", "salt", 1), 20),
              "0c60c80f961f0e71f3a9b524af6012062fe037a6");
    EXPECT_EQ(hex(pbkdf2HmacSha1("password", "salt", 4096), 20),
              "4b007901b765489abead49d926f721d065a429c1");
    EXPECT_EQ(hex(pbkdf2HmacSha1("passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt",
                                 4096),
                  25),
              "3d2eec4fe41c849b80c8d83662c0e44a8b291a964cf2f07038");
}

// Beyond the published results: an empty passphrase, a null one (as an invalid setting gives,
// which must be stretched like the empty one and not read through a null pointer) and a
// passphrase longer than a hash block, which HMAC hashes first.
TEST(BankKeyDerivation, emptyNullAndLongPassphrases) {
    const QByteArray salt = QByteArray::fromHex("8f1e2d3c4b5a69788796a5b4c3d2e1f0");
    for (const Stretch& c : {Stretch{"", salt, 3}, Stretch{QByteArray(), salt, 3},
                             Stretch{QByteArray(100, 'k'), salt, 2}})
        EXPECT_EQ(hex(pbkdf2HmacSha1(c.passphrase, c.salt, c.rounds), 32),
                  c.passphrase.size() == 100
                      ? "1e732df1b45550d41ae9b62fb42c3e1e00be4377d54651914bacceec54dcac1c"
                      : "976218c38c79764502e72f66bada07dbb0c48cec3f7ac96a31bcfe6d7a7a4de0")
            << c.passphrase.size() << " bytes, null " << c.passphrase.isNull();
    EXPECT_EQ(pbkdf2HmacSha1(QByteArrayView(), QByteArrayView(), 1),
              pbkdf2HmacSha1("", QByteArrayView(""), 1));
}

// A null passphrase (the setting "bank/key" holding an invalid value) derives a key of its own
// and is refused by the shipped bank with the message of a key that does not fit.
TEST(BankKeyDerivation, nullPassphraseIsAKeyThatDoesNotFit) {
    const QString bank = QString::fromStdString(sourcePath("data/game24.db"));
    const QByteArray raw = rawBankKey(bank, QByteArray());
    EXPECT_EQ(raw, rawBankKey(bank, QByteArray("")));
    EXPECT_EQ(raw.size(), 67);
    LevelLists lists;
    EXPECT_EQ(loadPuzzleBank(lists, bank, QByteArray()), BankLoadResult::DatabaseError);
    for (const QuestionList& list : lists) EXPECT_TRUE(list.empty());
}

// The stretched key opens the shipped bank as its passphrase does, and the key of another
// passphrase does not.
TEST(BankKeyDerivation, rawKeyOpensTheShippedBank) {
    const QString bank = QString::fromStdString(sourcePath("data/game24.db"));
    const auto rowsUnder = [&](const QByteArray& key) {
        sqlite3* db = nullptr;
        EXPECT_EQ(sqlite3_open_v2(bank.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr),
                  SQLITE_OK);
        sqlite3_key(db, key.constData(), static_cast<int>(key.size()));
        sqlite3_stmt* count = nullptr;
        int rows = -1;
        if (sqlite3_prepare_v2(db, "SELECT count(*) FROM data24", -1, &count, nullptr) ==
                SQLITE_OK &&
            sqlite3_step(count) == SQLITE_ROW)
            rows = sqlite3_column_int(count, 0);
        sqlite3_finalize(count);
        sqlite3_close(db);
        return rows;
    };
    const QByteArray raw = rawBankKey(bank, kDefaultBankKey);
    ASSERT_TRUE(raw.startsWith("x'") && raw.endsWith("'") && raw.size() == 67) << raw.constData();
    // The key kept for the shipped file is the one its salt and the passphrase stretch to.
    EXPECT_EQ(raw.mid(2, 64),
              hex(pbkdf2HmacSha1(kDefaultBankKey, bankSalt(bank), kBankKeyRounds), 32));
    EXPECT_EQ(rowsUnder(raw), 1362);
    EXPECT_EQ(rowsUnder(raw), rowsUnder(kDefaultBankKey));
    EXPECT_EQ(rowsUnder(rawBankKey(bank, "61739585")), -1);
}

// Without a salt to read, or with a passphrase that is a ready key, the passphrase is given
// to SQLCipher as it is.
TEST(BankKeyDerivation, noRawKeyWithoutSaltOrForAReadyKey) {
    QTemporaryDir dir;
    const QString shortFile = dir.filePath(QStringLiteral("short.db"));
    QFile file(shortFile);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(kBankSaltSize - 1, 'a'));
    file.close();
    EXPECT_TRUE(rawBankKey(shortFile, kDefaultBankKey).isEmpty());
    EXPECT_TRUE(rawBankKey(dir.filePath(QStringLiteral("missing.db")), kDefaultBankKey).isEmpty());
    const QString bank = QString::fromStdString(sourcePath("data/game24.db"));
    EXPECT_TRUE(rawBankKey(bank, "x'" + QByteArray(64, '0') + "'").isEmpty());
}

// Which key opens which bank: the key kept for the shipped file under the default passphrase,
// a passphrase of the setting stretched for its own bank, the default passphrase stretched for
// a file of another salt; a passphrase that does not fit the file is the message of a damaged
// bank, as before.
TEST(BankKeyDerivation, eachBankOpensUnderItsOwnPassphraseOnly) {
    QTemporaryDir dir;
    const QString shippedCopy = dir.filePath(QStringLiteral("game24.db"));
    ASSERT_TRUE(QFile::copy(QString::fromStdString(sourcePath("data/game24.db")), shippedCopy));
    const std::vector<BankRow> rows = {{"121b1b1b1", "0"}, {"122b2b3b4", "1"}};
    const QString ownDefault = dir.filePath(QStringLiteral("own-default.db"));
    writeBankFile(ownDefault, rows, kDefaultBankKey);
    const QString ownPassphrase = dir.filePath(QStringLiteral("own-passphrase.db"));
    writeBankFile(ownPassphrase, rows, "a passphrase of the setting");
    ASSERT_NE(bankSalt(ownDefault), bankSalt(shippedCopy));

    struct Case {
        const char* name;
        QString path;
        QByteArray passphrase;
        BankLoadResult result;
        std::size_t firstLevel;
    };
    for (const Case& c : {
             Case{"shipped file, default", shippedCopy, kDefaultBankKey, BankLoadResult::Ok, 598},
             Case{"shipped file, other passphrase", shippedCopy, "a passphrase of the setting",
                  BankLoadResult::DatabaseError, 0},
             Case{"another file, default", ownDefault, kDefaultBankKey, BankLoadResult::Ok, 1},
             Case{"another file, its passphrase", ownPassphrase, "a passphrase of the setting",
                  BankLoadResult::Ok, 1},
             Case{"another file, default not its own", ownPassphrase, kDefaultBankKey,
                  BankLoadResult::DatabaseError, 0},
         }) {
        SCOPED_TRACE(c.name);
        LevelLists lists;
        const BankLoadResult result = loadPuzzleBank(lists, c.path, c.passphrase);
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(lists[0].size(), c.firstLevel);
        if (result == BankLoadResult::DatabaseError) {
            EXPECT_EQ(bankFailureMessage(result), QString::fromUtf8("数据库错误！"));
        }
    }
}
