#include "RawRegistry.h"
#include "core/store/ProgressStore.h"
#include "support/CrashingFileSystem.h"
#include "support/KillChild.h"
#include "support/TempDataHome.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <random>
#include <signal.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::milliseconds;

constexpr int kRounds = 100;
constexpr Milliseconds kLongestWait{300};
constexpr auto kChildLifetime = std::chrono::seconds(10);

// The second complete text of a level: every third question solved.
QString patternText(int level) {
    QString text = defaultFlagText(level);
    for (qsizetype k = 0; k < text.size(); k += 3) text[k] = QLatin1Char('0');
    return text;
}

// Fills the record with the first (all unsolved, status "00") or the second (pattern,
// status "21") complete texts.
void fillTexts(ChallengeState& state, bool second) {
    for (int level = 0; level < kLevelCount; ++level)
        state.progress[0].flag(level) = second ? patternText(level) : defaultFlagText(level);
    state.currentProfile = second ? 2 : 0;
    state.currentLevel = second ? 1 : 0;
}

bool saveAll(ChallengeState& state, KeyValueStore& store) {
    return SaveStatus(state, store) && SaveProfile(state, 0, store);
}

// Saves profile 0 and the status over and over, switching every value between its two
// complete texts, starting with the texts not stored now, until it is killed. Runs in the
// forked child only and leaves by _exit.
[[noreturn]] void saveUntilKilled() {
    auto state = std::make_unique<ChallengeState>();
    SqliteKeyValueStore store;
    const bool storedSecond = store.readValue(statusKeyPath(), "FlagStatus") == "21";
    const auto deadline = Clock::now() + kChildLifetime;
    for (bool second = !storedSecond; Clock::now() < deadline; second = !second) {
        fillTexts(*state, second);
        if (!saveAll(*state, store)) _exit(2);
    }
    _exit(0);
}

// A first start on an empty store, in the forked child only.
[[noreturn]] void firstStartOnce() {
    auto state = std::make_unique<ChallengeState>();
    SqliteKeyValueStore store;
    _exit(firstStart(*state, store) ? 0 : 2);
}

// What a first start leaves: nothing at all, or the status "00" and the first profile's three
// default texts, never a part of them.
enum class FirstStartLeft { Nothing, Everything, Torn };

FirstStartLeft whatFirstStartLeft() {
    const QStringList keys = raw::keys();
    const QStringList values = raw::query(
        "SELECT path || '/' || name || '=' || data FROM key_values "
        "ORDER BY path, name");
    if (keys.isEmpty() && values.isEmpty()) return FirstStartLeft::Nothing;
    const QString profile = profileKeyPath(0) + QLatin1Char('/');
    const QStringList everything = {
        profile + QStringLiteral("FlagDif=") + defaultFlagText(2),
        profile + QStringLiteral("FlagEasy=") + defaultFlagText(0),
        profile + QStringLiteral("FlagMid=") + defaultFlagText(1),
        statusKeyPath() + QStringLiteral("/FlagStatus=00"),
    };
    return keys == QStringList({profileKeyPath(0), statusKeyPath()}) && values == everything
               ? FirstStartLeft::Everything
               : FirstStartLeft::Torn;
}

}  // namespace

// A first start killed at any moment leaves the store empty or complete: the next start then
// either starts afresh or finds everything in place.
TEST(CrashSafety, killedFirstStartLeavesNothingOrEverything) {
    TempDataHome home;
    const QString path = SqliteKeyValueStore::filePath();
    const QString journal = path + QStringLiteral("-journal");
    const auto before = Clock::now();
    {
        auto state = std::make_unique<ChallengeState>();
        SqliteKeyValueStore store;
        ASSERT_TRUE(firstStart(*state, store));
    }
    const auto startTime = std::chrono::duration_cast<Milliseconds>(Clock::now() - before);
    ASSERT_EQ(whatFirstStartLeft(), FirstStartLeft::Everything);
    const Milliseconds longestWait = std::min(kLongestWait, startTime * 6 / 5 + Milliseconds(5));

    const unsigned seed = std::random_device{}();
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    std::mt19937 random(seed);
    std::uniform_int_distribution<Milliseconds::rep> waitMs(0, longestWait.count());
    int interrupted = 0;
    int nothing = 0;
    int everything = 0;

    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE(round);
        // A journal killed before its header was written is no hot journal and stays behind.
        QFile::remove(path);
        QFile::remove(journal);
        ASSERT_FALSE(QFileInfo::exists(path));
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) firstStartOnce();

        std::this_thread::sleep_for(Milliseconds(waitMs(random)));
        ASSERT_EQ(kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) ? WTERMSIG(status) == SIGKILL : WEXITSTATUS(status) == 0)
            << status;

        // Killed before the file was made.
        if (!QFileInfo::exists(path)) {
            ++nothing;
            continue;
        }
        if (QFileInfo::exists(journal)) ++interrupted;
        // Reading rolls an interrupted transaction back, as the game's next start would.
        const FirstStartLeft left = whatFirstStartLeft();
        ASSERT_NE(left, FirstStartLeft::Torn);
        ASSERT_EQ(raw::query("PRAGMA integrity_check"), QStringList{QStringLiteral("ok")});
        ++(left == FirstStartLeft::Nothing ? nothing : everything);
    }
    EXPECT_GT(interrupted, 0);
    EXPECT_GT(nothing, 0);
    EXPECT_GT(everything, 0);
    RecordProperty("interruptedFirstStarts", interrupted);
    RecordProperty("nothingLeft", nothing);
    RecordProperty("everythingLeft", everything);
    RecordProperty("longestWaitMs", static_cast<int>(longestWait.count()));
}

// Whatever a first start left when it was killed, or a store file emptied by other means, the
// next start sets the store up: it never locks the player out of the saved progress.
TEST(CrashSafety, theStartAfterAnyKilledFirstStartSetsTheStoreUp) {
    const auto nextStartSetsUp = [] {
        auto state = std::make_unique<ChallengeState>();
        SqliteKeyValueStore store;
        EXPECT_TRUE(firstStart(*state, store));
        EXPECT_TRUE(LoadStatus(*state, store));
        EXPECT_FALSE(state->statusUnread);
        EXPECT_EQ(whatFirstStartLeft(), FirstStartLeft::Everything);
    };
    const struct {
        const char* name;
        bool journal;
    } emptyFiles[] = {{"an empty file", false}, {"an empty file and an empty journal", true}};
    for (const auto& c : emptyFiles) {
        SCOPED_TRACE(c.name);
        TempDataHome home;
        const QString path = SqliteKeyValueStore::filePath();
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
        for (const QString& file : {path, path + QStringLiteral("-journal")}) {
            if (file != path && !c.journal) continue;
            QFile empty(file);
            ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
        }
        nextStartSetsUp();
    }

    int changes = 0;
    for (;; ++changes) {
        SCOPED_TRACE(testing::Message() << "killed before change " << changes);
        TempDataHome home;
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            crashing_file_system::install(changes);
            firstStartOnce();
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status)) << status;
        if (WEXITSTATUS(status) == 0) break;
        ASSERT_EQ(WEXITSTATUS(status), crashing_file_system::kKilledExitCode);
        nextStartSetsUp();
    }
    // The journal's header, the tables, the values and their syncs: many points in between.
    EXPECT_GT(changes, 5);
    RecordProperty("changesOfAFirstStart", changes);
}

// However a save is cut short by SIGKILL, every value in the store is afterwards exactly one
// of its complete texts: nothing torn, nothing lost, the file intact.
TEST(CrashSafety, killedSavesLeaveOnlyCompleteTexts) {
    TempDataHome home;
    auto state = std::make_unique<ChallengeState>();
    SqliteKeyValueStore store;
    ASSERT_TRUE(firstStart(*state, store));
    fillTexts(*state, false);
    // Kills are spread over a little more than one whole save of all values by a child, which
    // opens its own connection first (slow under the sanitizers).
    const auto before = Clock::now();
    ASSERT_TRUE(saveAll(*state, store));
    const auto saveTime = std::chrono::duration_cast<Milliseconds>(Clock::now() - before);
    const Milliseconds longestWait = std::min(kLongestWait, saveTime * 3 + Milliseconds(20));

    const unsigned seed = std::random_device{}();
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    std::mt19937 random(seed);
    std::uniform_int_distribution<Milliseconds::rep> waitMs(0, longestWait.count());
    const QString journal = SqliteKeyValueStore::filePath() + QStringLiteral("-journal");
    int interruptedWrites = 0;
    int changedRounds = 0;
    QString lastStatus = QStringLiteral("00");

    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE(round);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) saveUntilKilled();

        ASSERT_NO_FATAL_FAILURE(killChildAfter(child, Milliseconds(waitMs(random))));

        if (QFileInfo::exists(journal)) ++interruptedWrites;
        for (int level = 0; level < kLevelCount; ++level) {
            const auto text = store.readValue(profileKeyPath(0), level == 0   ? "FlagEasy"
                                                                 : level == 1 ? "FlagMid"
                                                                              : "FlagDif");
            ASSERT_TRUE(text.has_value()) << level;
            ASSERT_TRUE(*text == defaultFlagText(level) || *text == patternText(level))
                << level << ": " << text->size() << " characters";
        }
        const auto statusText = store.readValue(statusKeyPath(), "FlagStatus");
        ASSERT_TRUE(statusText == QStringLiteral("00") || statusText == QStringLiteral("21"))
            << statusText.value_or("<none>").toStdString();
        ASSERT_EQ(raw::query("PRAGMA integrity_check"), QStringList{QStringLiteral("ok")});
        if (*statusText != lastStatus) ++changedRounds;
        lastStatus = *statusText;
    }
    // Proof that the rounds tested something: kills landed in the middle of writes, and
    // other rounds let writes complete.
    EXPECT_GT(interruptedWrites, 0);
    EXPECT_GT(changedRounds, 0);
    RecordProperty("interruptedWrites", interruptedWrites);
    RecordProperty("changedRounds", changedRounds);
    RecordProperty("longestWaitMs", static_cast<int>(longestWait.count()));
}
