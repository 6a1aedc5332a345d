#include "RawRegistry.h"
#include "core/store/ProgressStore.h"
#include "support/FullStoreFolder.h"
#include "support/StoreWriteLock.h"
#include "support/TempDataHome.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

const std::array<QString, 3> kFlagNames = {QStringLiteral("FlagEasy"), QStringLiteral("FlagMid"),
                                           QStringLiteral("FlagDif")};
const QString kStatus = QStringLiteral("FlagStatus");

QString ones(int n) {
    return QString(n, QLatin1Char('1'));
}

// A level text with the given positions solved.
QString solved(int level, std::initializer_list<int> positions) {
    QString text = defaultFlagText(level);
    for (int position : positions) text[position] = QLatin1Char('0');
    return text;
}

class ProgressStoreTest : public ::testing::Test {
protected:
    QString stored(int profile, int level) {
        return m_store.readValue(profileKeyPath(profile), kFlagNames[level]).value_or("<none>");
    }
    void storeTexts(int profile, const std::array<QString, 3>& texts) {
        ASSERT_NE(m_store.createOrOpen(profileKeyPath(profile)), KeyValueStore::Opened::Failed);
        for (int level = 0; level < 3; ++level)
            ASSERT_TRUE(
                m_store.writeValue(profileKeyPath(profile), kFlagNames[level], texts[level]));
    }
    void storeStatus(const QString& text) {
        ASSERT_NE(m_store.createOrOpen(statusKeyPath()), KeyValueStore::Opened::Failed);
        ASSERT_TRUE(m_store.writeValue(statusKeyPath(), kStatus, text));
    }

    TempDataHome m_home;
    SqliteKeyValueStore m_store;
    // The record holds large arrays; keep it off the stack.
    std::unique_ptr<ChallengeState> m_state = std::make_unique<ChallengeState>();
    ChallengeState& s = *m_state;
};

}  // namespace

TEST(ProgressStoreKeys, keysAreNamedAfterTheProfileCodes) {
    EXPECT_EQ(profileKeyPath(0), QStringLiteral("Software\\Zorbanix\\ORL"));
    EXPECT_EQ(profileKeyPath(3), QStringLiteral("Software\\Zorbanix\\DNM"));
    EXPECT_EQ(profileKeyPath(8), QStringLiteral("Software\\Zorbanix\\IVR"));
    EXPECT_EQ(statusKeyPath(), QStringLiteral("Software\\Zorbanix\\STATUS"));
    EXPECT_EQ(defaultFlagText(0), ones(598));
    EXPECT_EQ(defaultFlagText(1), ones(479));
    EXPECT_EQ(defaultFlagText(2), ones(285));
}

// A fresh account gets STATUS "00" and ORL's three default texts, nothing else; the texts in
// memory stay empty.
TEST_F(ProgressStoreTest, firstStartOfAFreshAccountWritesStatusAndFirstProfile) {
    ASSERT_TRUE(firstStart(s, m_store));
    EXPECT_EQ(raw::keys(), QStringList({QStringLiteral("Software\\Zorbanix\\ORL"),
                                        QStringLiteral("Software\\Zorbanix\\STATUS")}));
    EXPECT_EQ(m_store.readValue(statusKeyPath(), kStatus), QStringLiteral("00"));
    EXPECT_EQ(stored(0, 0), ones(598));
    EXPECT_EQ(stored(0, 1), ones(479));
    EXPECT_EQ(stored(0, 2), ones(285));
    EXPECT_TRUE(s.progress[0].flagEasy.isEmpty());
    EXPECT_TRUE(s.progress[0].flagDif.isEmpty());
}

// Once STATUS exists, a start changes nothing, even when ORL's key is missing.
TEST_F(ProgressStoreTest, laterStartsLeaveTheStoreAlone) {
    storeStatus(QStringLiteral("52"));
    ASSERT_TRUE(firstStart(s, m_store));
    EXPECT_EQ(m_store.readValue(statusKeyPath(), kStatus), QStringLiteral("52"));
    EXPECT_FALSE(m_store.keyExists(profileKeyPath(0)));
}

// An existing ORL key keeps its progress through a first start.
TEST_F(ProgressStoreTest, firstStartKeepsAnExistingFirstProfile) {
    storeTexts(0, {solved(0, {1}), ones(479), ones(285)});
    ASSERT_TRUE(firstStart(s, m_store));
    EXPECT_EQ(stored(0, 0), solved(0, {1}));
    EXPECT_EQ(m_store.readValue(statusKeyPath(), kStatus), QStringLiteral("00"));
}

// The first challenge of a profile creates its key with three full default texts.
TEST_F(ProgressStoreTest, loadingANewProfileCreatesItsDefaults) {
    ASSERT_TRUE(LoadProfile(s, 4, m_store));
    for (int level = 0; level < 3; ++level) {
        SCOPED_TRACE(level);
        EXPECT_EQ(stored(4, level), defaultFlagText(level));
        EXPECT_EQ(s.progress[4].flag(level), defaultFlagText(level));
        EXPECT_EQ(s.progress[4].left(level), levelSize(level));
        EXPECT_EQ(s.currentLeft(level), levelSize(level));
    }
}

// Stored progress comes back as it was, with the left counts and their copies.
TEST_F(ProgressStoreTest, loadingReadsTheStoredProgress) {
    storeTexts(2, {solved(0, {0, 5, 597}), solved(1, {478}), defaultFlagText(2)});
    ASSERT_TRUE(LoadProfile(s, 2, m_store));
    EXPECT_EQ(s.progress[2].flagEasy, solved(0, {0, 5, 597}));
    EXPECT_EQ(s.progress[2].flagMid, solved(1, {478}));
    EXPECT_EQ(s.progress[2].leftEasy, 595);
    EXPECT_EQ(s.progress[2].leftMid, 478);
    EXPECT_EQ(s.progress[2].leftDif, 285);
    EXPECT_EQ(s.currentLeftEasy, 595);
    EXPECT_EQ(s.currentLeftMid, 478);
    EXPECT_EQ(s.currentLeftDif, 285);
}

// Only a full text of '0' and '1' is progress; a damaged or missing one reads as the
// untouched level, both for play and for the leaderboard. A text counts up to its first zero.
TEST_F(ProgressStoreTest, damagedTextsReadAsTheDefault) {
    const QString valid = solved(1, {3, 4});
    const struct {
        const char* what;
        std::optional<QString> midText;  // nothing: FlagMid is missing
        QString loaded;
    } cases[] = {
        {"missing", std::nullopt, ones(479)},
        {"empty", QString(), ones(479)},
        {"one short", solved(1, {3}).left(478), ones(479)},
        {"one long", solved(1, {3}) + QLatin1Char('0'), ones(479)},
        {"all solved but long", QString(600, QLatin1Char('0')), ones(479)},
        {"letter", solved(1, {3}).replace(10, 1, QLatin1Char('x')), ones(479)},
        {"digit 2", solved(1, {3}).replace(0, 1, QLatin1Char('2')), ones(479)},
        {"blank", solved(1, {3}).replace(478, 1, QLatin1Char(' ')), ones(479)},
        {"cut by a zero", solved(1, {3}).replace(200, 1, QChar(u'\0')), ones(479)},
        {"zero after the text", valid + QChar(u'\0') + QStringLiteral("junk"), valid},
        {"valid", valid, valid},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        storeTexts(6, {solved(0, {7}), ones(479), solved(2, {0})});
        if (c.midText) {
            ASSERT_TRUE(m_store.writeValue(profileKeyPath(6), kFlagNames[1], *c.midText));
        } else {
            raw::deleteValue(profileKeyPath(6), kFlagNames[1]);
        }
        ASSERT_TRUE(LoadProfile(s, 6, m_store));
        EXPECT_EQ(s.progress[6].flagMid, c.loaded);
        EXPECT_EQ(s.progress[6].leftMid, CountOnes(c.loaded));
        EXPECT_EQ(s.currentLeftMid, CountOnes(c.loaded));
        EXPECT_EQ(s.progress[6].flagEasy, solved(0, {7}));
        EXPECT_EQ(s.progress[6].leftDif, 284);
        const auto counts = ReadProfileCounts(6, m_store);
        ASSERT_TRUE(counts.has_value());
        EXPECT_EQ(*counts, (std::array<int, 3>{597, CountOnes(c.loaded), 284}));
    }
}

// Saving into a key that was deleted while the game ran recreates it with the progress.
TEST_F(ProgressStoreTest, savingAfterTheKeyWasDeletedKeepsTheProgress) {
    ASSERT_TRUE(LoadProfile(s, 7, m_store));
    s.progress[7].flagDif = solved(2, {9});
    s.currentProfile = 7;
    s.currentLevel = 2;
    raw::deleteKey(profileKeyPath(7));
    raw::deleteKey(statusKeyPath());

    ASSERT_TRUE(SaveProfile(s, 7, m_store));
    ASSERT_TRUE(SaveStatus(s, m_store));
    EXPECT_EQ(stored(7, 0), ones(598));
    EXPECT_EQ(stored(7, 1), ones(479));
    EXPECT_EQ(stored(7, 2), solved(2, {9}));
    EXPECT_EQ(m_store.readValue(statusKeyPath(), kStatus), QStringLiteral("72"));
}

// SaveStatus writes profile and level as "%d%d" and LoadStatus reads them back.
TEST_F(ProgressStoreTest, statusRoundTrips) {
    for (const auto& [profile, level, text] :
         {std::tuple{0, 0, "00"}, std::tuple{2, 1, "21"}, std::tuple{8, 2, "82"}}) {
        s.currentProfile = profile;
        s.currentLevel = level;
        ASSERT_TRUE(SaveStatus(s, m_store));
        EXPECT_EQ(s.statusText, QString::fromLatin1(text));
        EXPECT_EQ(m_store.readValue(statusKeyPath(), kStatus), QString::fromLatin1(text));
        s.currentProfile = s.currentLevel = 5;
        LoadStatus(s, m_store);
        EXPECT_EQ(s.currentProfile, profile);
        EXPECT_EQ(s.currentLevel, level);
    }
}

// The status value is read as atol reads it; a profile above 8 or a level above 2 falls back
// to profile 0 at level 0.
TEST_F(ProgressStoreTest, statusValuesRestoreProfileAndLevel) {
    const struct {
        const char* text;
        int profile, level;
    } cases[] = {
        {"21", 2, 1}, {"80", 8, 0},  {"82", 8, 2},       {"2", 0, 2},
        {"93", 0, 0}, {"27", 0, 0},  {"7", 0, 0},        {"100", 0, 0},
        {"x", 0, 0},  {"", 0, 0},    {" \t12abc", 1, 2}, {"+31", 3, 1},
        {"-5", 0, 0}, {"-21", 0, 0}, {"42 1", 4, 2},     {"99999999999999999999", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        storeStatus(QString::fromLatin1(c.text));
        s.currentProfile = 6;
        s.currentLevel = 1;
        LoadStatus(s, m_store);
        EXPECT_EQ(s.currentProfile, c.profile);
        EXPECT_EQ(s.currentLevel, c.level);
    }
}

// Without a STATUS key (or its value) the selection is not changed by the key's absence.
TEST_F(ProgressStoreTest, missingStatusKeyLeavesTheSelection) {
    s.currentProfile = 3;
    s.currentLevel = 2;
    LoadStatus(s, m_store);
    EXPECT_EQ(s.currentProfile, 3);
    EXPECT_EQ(s.currentLevel, 2);
    EXPECT_FALSE(m_store.keyExists(statusKeyPath()));
}

// Restarting a complete level writes its full default text at once and refills its counts;
// the other levels are untouched.
TEST_F(ProgressStoreTest, resetLevelRestartsOneLevel) {
    storeTexts(1, {solved(0, {2}), QString(479, QLatin1Char('0')), solved(2, {1})});
    ASSERT_TRUE(LoadProfile(s, 1, m_store));
    ASSERT_EQ(s.currentLeftMid, 0);
    ResetLevel(s, 1, 1, m_store);
    EXPECT_EQ(s.progress[1].flagMid, ones(479));
    EXPECT_EQ(s.progress[1].leftMid, 479);
    EXPECT_EQ(s.currentLeftMid, 479);
    EXPECT_EQ(stored(1, 1), ones(479));
    EXPECT_EQ(stored(1, 0), solved(0, {2}));
    EXPECT_EQ(stored(1, 2), solved(2, {1}));
    EXPECT_EQ(s.currentLeftEasy, 597);
}

// Restoring a profile writes all three defaults, into a new or an existing key, and leaves
// the other profiles and the left counts alone.
TEST_F(ProgressStoreTest, resetProfileWritesDefaultsForThatProfileOnly) {
    storeTexts(0, {solved(0, {1}), solved(1, {1}), solved(2, {1})});
    storeTexts(2, {solved(0, {4}), solved(1, {4}), solved(2, {4})});
    ASSERT_TRUE(LoadProfile(s, 2, m_store));
    ASSERT_TRUE(ResetProfile(s, 2, m_store));
    ASSERT_TRUE(ResetProfile(s, 5, m_store));
    for (int level = 0; level < 3; ++level) {
        SCOPED_TRACE(level);
        EXPECT_EQ(stored(2, level), defaultFlagText(level));
        EXPECT_EQ(stored(5, level), defaultFlagText(level));
        EXPECT_EQ(s.progress[2].flag(level), defaultFlagText(level));
        EXPECT_EQ(s.progress[5].flag(level), defaultFlagText(level));
        EXPECT_EQ(stored(0, level), solved(level, {1}));
        EXPECT_EQ(s.progress[2].left(level), levelSize(level) - 1);
    }
}

// The leaderboard's counts create a missing key with defaults and never touch the record in
// memory.
TEST_F(ProgressStoreTest, readProfileCountsLeavesTheRecordInMemory) {
    storeTexts(3, {solved(0, {1, 2}), solved(1, {}), QString(285, QLatin1Char('0'))});
    s.progress[3].flagEasy = QStringLiteral("in memory");
    s.progress[3].leftEasy = 42;
    EXPECT_EQ(ReadProfileCounts(3, m_store), (std::array<int, 3>{596, 479, 0}));
    EXPECT_EQ(ReadProfileCounts(8, m_store), (std::array<int, 3>{598, 479, 285}));
    for (int level = 0; level < 3; ++level) EXPECT_EQ(stored(8, level), defaultFlagText(level));
    EXPECT_EQ(s.progress[3].flagEasy, QStringLiteral("in memory"));
    EXPECT_EQ(s.progress[3].leftEasy, 42);
    EXPECT_TRUE(s.progress[8].flagEasy.isEmpty());
}

// Solving the beginner question at level position 5 and saving leaves '0' at character 5,
// '1' elsewhere, at full length.
TEST_F(ProgressStoreTest, solvedQuestionIsSavedAtItsPosition) {
    ASSERT_TRUE(LoadProfile(s, 0, m_store));
    s.poolPosEasy = 3;
    s.progress[0].poolIndexEasy[3] = 5;
    MarkSolved(s, 0, 0);
    EXPECT_EQ(s.currentLeftEasy, 597);
    ASSERT_TRUE(SaveProfile(s, 0, m_store));
    EXPECT_EQ(stored(0, 0), solved(0, {5}));
    EXPECT_EQ(stored(0, 0).size(), 598);
    ASSERT_TRUE(LoadProfile(s, 0, m_store));
    EXPECT_EQ(s.progress[0].leftEasy, 597);
}

// When no key can be created or opened, every operation says so and the in-memory record
// is left as the operation's own rule has it.
TEST_F(ProgressStoreTest, registryFailureIsReportedByEveryOperation) {
    ASSERT_TRUE(LoadProfile(s, 0, m_store));
    s.progress[0].flagEasy = solved(0, {5});
    s.currentProfile = 4;
    s.currentLevel = 1;
    TempDataHome broken;
    ASSERT_TRUE(raw::blockStoreFolder());

    EXPECT_FALSE(firstStart(s, m_store));
    EXPECT_FALSE(SaveProfile(s, 0, m_store));
    EXPECT_FALSE(SaveStatus(s, m_store));
    EXPECT_EQ(ReadProfileCounts(2, m_store), std::nullopt);
    EXPECT_FALSE(LoadProfile(s, 0, m_store));
    EXPECT_EQ(s.progress[0].flagEasy, solved(0, {5}));
    LoadStatus(s, m_store);
    EXPECT_EQ(s.currentProfile, 4);
    EXPECT_EQ(s.currentLevel, 1);
    ResetLevel(s, 0, 2, m_store);
    EXPECT_EQ(s.progress[0].leftDif, 285);
    EXPECT_FALSE(ResetProfile(s, 0, m_store));
    EXPECT_EQ(s.progress[0].flagEasy, ones(598));
}

// A disk that takes no more writes: the keys still open, but every operation that has a value
// to write says it failed, and the stored texts stay as they were.
TEST_F(ProgressStoreTest, valueWritesThatFailAreReportedByEveryOperation) {
    storeStatus(QStringLiteral("31"));
    storeTexts(0, {solved(0, {1}), solved(1, {1}), solved(2, {1})});
    ASSERT_TRUE(LoadProfile(s, 0, m_store));
    s.progress[0].flagEasy = solved(0, {1, 5});
    s.currentProfile = 4;
    {
        FullStoreFolder full;
        if (!full.isFull()) GTEST_SKIP() << "the store's folder cannot be filled here";
        EXPECT_FALSE(SaveProfile(s, 0, m_store));
        EXPECT_FALSE(SaveStatus(s, m_store));
        EXPECT_FALSE(ResetLevel(s, 0, 2, m_store));
        EXPECT_FALSE(ResetProfile(s, 0, m_store));
        EXPECT_EQ(ReadProfileCounts(6, m_store), std::nullopt);
        EXPECT_FALSE(LoadProfile(s, 7, m_store));
    }
    EXPECT_EQ(m_store.readValue(statusKeyPath(), kStatus), QStringLiteral("31"));
    for (int level = 0; level < 3; ++level) EXPECT_EQ(stored(0, level), solved(level, {1}));
}

// Another program holds the write lock longer than the game waits: the start cannot read
// the store, which is a failure and never a first start, even when the lock is gone by the
// time a first start would write.
TEST_F(ProgressStoreTest, aBusyStoreIsNoFirstStart) {
    storeStatus(QStringLiteral("52"));
    storeTexts(0, {solved(0, {1}), solved(1, {1}), solved(2, {1})});
    {
        StoreWriteLock lock(std::chrono::milliseconds(2600));
        ASSERT_TRUE(lock.isLocked());
        EXPECT_FALSE(firstStart(s, m_store));
    }
    EXPECT_EQ(m_store.readValue(statusKeyPath(), kStatus), QStringLiteral("52"));
    EXPECT_EQ(stored(0, 0), solved(0, {1}));
}

// A store whose values cannot be read (its table replaced by one that fails on every row)
// is a failure for every reading operation: no text in memory is replaced by a default
// that a later save would write over the real progress.
TEST_F(ProgressStoreTest, unreadableValuesAreAFailureNotDefaults) {
    storeStatus(QStringLiteral("52"));
    storeTexts(5, {solved(0, {1}), solved(1, {1}), solved(2, {1})});
    s.progress[5].flagEasy = QStringLiteral("kept");
    s.currentProfile = 3;
    raw::query("DROP TABLE key_values");
    raw::query(
        "CREATE VIEW key_values(path, name, data) AS "
        "SELECT path, abs(-9223372036854775807 - 1), '' FROM keys");

    EXPECT_FALSE(LoadStatus(s, m_store));
    EXPECT_EQ(s.currentProfile, 3);
    EXPECT_FALSE(LoadProfile(s, 5, m_store));
    EXPECT_EQ(s.progress[5].flagEasy, QStringLiteral("kept"));
    EXPECT_EQ(ReadProfileCounts(5, m_store), std::nullopt);
    EXPECT_TRUE(firstStart(s, m_store));
}
