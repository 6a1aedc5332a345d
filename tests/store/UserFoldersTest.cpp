// Where the player's own files go, by the environment's XDG variables and HOME.

#include "core/history/HistoryStore.h"
#include "core/store/SqliteKeyValueStore.h"
#include "core/store/UserFolders.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

const char* const kVariables[] = {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME",
                                  "XDG_RUNTIME_DIR"};

// Sets the variables for one case and puts the old values back afterwards.
class Environment {
public:
    Environment() {
        for (const char* name : kVariables)
            m_saved.push_back(qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name))
                                                              : std::nullopt);
    }
    ~Environment() {
        for (std::size_t i = 0; i < std::size(kVariables); ++i) set(kVariables[i], m_saved[i]);
    }
    Environment(const Environment&) = delete;
    Environment& operator=(const Environment&) = delete;

    static void set(const char* name, const std::optional<QByteArray>& value) {
        if (value)
            qputenv(name, *value);
        else
            qunsetenv(name);
    }

private:
    std::vector<std::optional<QByteArray>> m_saved;
};

}  // namespace

// Only an absolute XDG_DATA_HOME counts; else an absolute HOME's .local/share; else nothing,
// never the root folder.
TEST(UserFolders, gameDataFolderFollowsTheXdgRules) {
    const struct {
        const char* what;
        std::optional<QByteArray> home, dataHome;
        QString folder;
    } cases[] = {
        {"both set", "/home/ann", "/data/ann", QStringLiteral("/data/ann/Zorbanix")},
        {"only HOME", "/home/ann", std::nullopt, QStringLiteral("/home/ann/.local/share/Zorbanix")},
        {"XDG_DATA_HOME empty", "/home/ann", "", QStringLiteral("/home/ann/.local/share/Zorbanix")},
        {"XDG_DATA_HOME relative", "/home/ann", "data",
         QStringLiteral("/home/ann/.local/share/Zorbanix")},
        {"XDG_DATA_HOME with dots", "/home/ann", "/data/./x/../ann/",
         QStringLiteral("/data/ann/Zorbanix")},
        {"only XDG_DATA_HOME", std::nullopt, "/data/ann", QStringLiteral("/data/ann/Zorbanix")},
        {"neither", std::nullopt, std::nullopt, QString()},
        {"HOME empty", "", std::nullopt, QString()},
        {"HOME relative, XDG_DATA_HOME relative", "ann", "data", QString()},
    };
    Environment environment;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Environment::set("HOME", c.home);
        Environment::set("XDG_DATA_HOME", c.dataHome);
        EXPECT_EQ(gameDataFolder(), c.folder);
        EXPECT_EQ(SqliteKeyValueStore::filePath(),
                  c.folder.isEmpty() ? QString() : c.folder + QStringLiteral("/registry.db"));
        EXPECT_EQ(HistoryStore::filePath(),
                  c.folder.isEmpty() ? QString() : c.folder + QStringLiteral("/history.db"));
        EXPECT_EQ(gameDataFolderName(),
                  c.folder.isEmpty() ? QStringLiteral("$HOME/.local/share/Zorbanix") : c.folder);
    }
}

// The folder is made when missing, but a missing home is not; a place taken by a file or a
// folder without write access is no folder for the game.
TEST(UserFolders, preparingMakesOnlyTheGamesOwnFolders) {
    Environment environment;
    QTemporaryDir temp;
    const QString home = temp.filePath(QStringLiteral("home"));
    ASSERT_TRUE(QDir().mkpath(home));
    qunsetenv("XDG_DATA_HOME");
    qputenv("HOME", QFile::encodeName(home));
    EXPECT_TRUE(prepareGameDataFolder());
    EXPECT_TRUE(QFileInfo(home + QStringLiteral("/.local/share/Zorbanix")).isDir());

    qputenv("HOME", QFile::encodeName(temp.filePath(QStringLiteral("missing"))));
    EXPECT_FALSE(prepareGameDataFolder());
    EXPECT_FALSE(QFileInfo::exists(temp.filePath(QStringLiteral("missing"))));

    // A data home that is missing is made, as the XDG rules ask.
    qputenv("XDG_DATA_HOME", QFile::encodeName(temp.filePath(QStringLiteral("data/deep"))));
    EXPECT_TRUE(prepareGameDataFolder());
    EXPECT_TRUE(QFileInfo(temp.filePath(QStringLiteral("data/deep/Zorbanix"))).isDir());

    QFile blocker(temp.filePath(QStringLiteral("file")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    qputenv("XDG_DATA_HOME", QFile::encodeName(blocker.fileName()));
    EXPECT_FALSE(prepareGameDataFolder());

    qunsetenv("XDG_DATA_HOME");
    qunsetenv("HOME");
    EXPECT_FALSE(prepareGameDataFolder());
}

// Relative XDG folders leave the environment, absolute ones stay; Qt's lookups then take
// their defaults instead of folders below the working directory.
TEST(UserFolders, relativeXdgFoldersAreIgnored) {
    Environment environment;
    QTemporaryDir temp;
    const QString home = temp.filePath(QStringLiteral("home"));
    qputenv("HOME", QFile::encodeName(home));
    qputenv("XDG_DATA_HOME", "data");
    qputenv("XDG_CONFIG_HOME", "./config");
    qputenv("XDG_CACHE_HOME", QFile::encodeName(temp.filePath(QStringLiteral("cache"))));
    qputenv("XDG_RUNTIME_DIR", "");
    ignoreRelativeXdgFolders();
    EXPECT_FALSE(qEnvironmentVariableIsSet("XDG_DATA_HOME"));
    EXPECT_FALSE(qEnvironmentVariableIsSet("XDG_CONFIG_HOME"));
    EXPECT_FALSE(qEnvironmentVariableIsSet("XDG_RUNTIME_DIR"));
    EXPECT_EQ(qEnvironmentVariable("XDG_CACHE_HOME"), temp.filePath(QStringLiteral("cache")));
    EXPECT_EQ(qEnvironmentVariable("HOME"), home);
    EXPECT_EQ(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation),
              home + QStringLiteral("/.config"));
    EXPECT_EQ(gameDataFolder(), home + QStringLiteral("/.local/share/Zorbanix"));
}
