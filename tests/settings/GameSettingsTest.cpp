// The game's own settings live in one file, each with its value while none is set; what an
// earlier version left in the other file is carried over once.

#include "core/settings/GameSettings.h"
#include "support/OddFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <functional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

// Both of Qt's user settings formats point at a folder of the test's own.
class SettingsFile : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_config.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_config.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_config.path());
    }
    QString file(const char* name) const {
        return m_config.filePath(QStringLiteral("Zorbanix/") + QString::fromLatin1(name));
    }
    void writeFile(const char* name, const QByteArray& text) const {
        QDir().mkpath(QFileInfo(file(name)).path());
        QFile f(file(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    static QByteArray contents(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir m_config;
};

}  // namespace

// Each setting: its value in a fresh file, the line a change writes, and that a settings object
// opened later reads the change.
TEST_F(SettingsFile, eachSettingHasItsDefaultAndIsWrittenAtOnce) {
    struct Case {
        const char* name;
        std::function<QString(const GameSettings&)> read;
        std::function<void(GameSettings&)> change;
        QString fresh;
        QString changed;
        QByteArray line;
    };
    const Case cases[] = {
        {"thinking clock",
         [](const GameSettings& s) { return QString::number(s.showsThinkingClock()); },
         [](GameSettings& s) { s.setShowsThinkingClock(true); }, "0", "1", "showClock=true"},
        {"language",
         [](const GameSettings& s) { return QString::number(static_cast<int>(s.language())); },
         [](GameSettings& s) { s.setLanguage(GameSettings::Language::English); }, "0", "2",
         "language=en"},
        {"language back to the system's",
         [](const GameSettings& s) { return QString::number(static_cast<int>(s.language())); },
         [](GameSettings& s) { s.setLanguage(GameSettings::Language::System); }, "2", "0",
         "language=system"},
        {"timed round",
         [](const GameSettings& s) {
             const GameSettings::TimedRoundChoice c = s.timedRoundChoice();
             return QStringLiteral("%1 %2").arg(c.level).arg(c.minutes);
         },
         [](GameSettings& s) {
             s.setTimedRoundChoice({2, 5});
         },
         "0 3", "2 5", "minutes=5"},
    };
    GameSettings settings;
    EXPECT_EQ(settings.bankKey(), QByteArray("61739584"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.read(settings), c.fresh);
        c.change(settings);
        EXPECT_EQ(c.read(settings), c.changed);
        EXPECT_TRUE(contents(file("Zorbanix.ini")).contains(c.line));
        EXPECT_EQ(c.read(GameSettings()), c.changed);
    }
    EXPECT_EQ(settings.fileName(), file("Zorbanix.ini"));
    EXPECT_EQ(QDir(QFileInfo(file("Zorbanix.ini")).path())
                  .entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("Zorbanix.ini")});
}

// Values written by hand are read: a passphrase of the player's, a language by its code, a
// language the game does not know, which falls back to the system's, and a timed round's
// choice out of range.
TEST_F(SettingsFile, valuesWrittenByHandAreRead) {
    writeFile("Zorbanix.ini", "[bank]\nkey=other passphrase\n[interface]\nlanguage=zh\n");
    EXPECT_EQ(GameSettings().bankKey(), QByteArray("other passphrase"));
    EXPECT_EQ(GameSettings().language(), GameSettings::Language::Chinese);
    writeFile("Zorbanix.ini", "[interface]\nlanguage=fr\n");
    EXPECT_EQ(GameSettings().language(), GameSettings::Language::System);
    // A timed round's level or length out of range falls back to its default alone.
    writeFile("Zorbanix.ini", "[timed]\nlevel=1\nminutes=4\n");
    EXPECT_EQ(GameSettings().timedRoundChoice(), (GameSettings::TimedRoundChoice{1, 3}));
    // Qt keeps an unchanged file's values: one of the same size and time would not be read again.
    writeFile("Zorbanix.ini", "[timed]\nlevel=3\nminutes=1\n\n");
    EXPECT_EQ(GameSettings().timedRoundChoice(), (GameSettings::TimedRoundChoice{0, 1}));
}

// Values of Zorbanix.conf are carried over once, a value already in Zorbanix.ini wins, and
// Zorbanix.conf is gone afterwards; the passphrase is read from the one file.
TEST_F(SettingsFile, valuesOfTheOtherFileAreCarriedOverOnce) {
    writeFile("Zorbanix.conf", "[play]\nshowClock=true\n\n[bank]\nkey=old passphrase\n");
    writeFile("Zorbanix.ini", "[bank]\nkey=kept passphrase\n");

    EXPECT_EQ(GameSettings().bankKey(), QByteArray("kept passphrase"));
    EXPECT_FALSE(QFileInfo::exists(file("Zorbanix.conf")));
    EXPECT_TRUE(GameSettings().showsThinkingClock());

    // Later changes stay; a file the player brings back later is carried over again.
    GameSettings().setShowsThinkingClock(false);
    EXPECT_FALSE(GameSettings().showsThinkingClock());
    writeFile("Zorbanix.conf", "[bank]\nkey=other\n[interface]\nlanguage=en\n");
    const GameSettings later;
    EXPECT_EQ(later.bankKey(), QByteArray("kept passphrase"));
    EXPECT_EQ(later.language(), GameSettings::Language::English);
    EXPECT_FALSE(QFileInfo::exists(file("Zorbanix.conf")));
}

// A passphrase only in the other file opens the bank from the first start on.
TEST_F(SettingsFile, aPassphraseOnlyInTheOtherFileIsRead) {
    writeFile("Zorbanix.conf", "[bank]\nkey=moved passphrase\n");
    EXPECT_EQ(GameSettings().bankKey(), QByteArray("moved passphrase"));
    EXPECT_TRUE(contents(file("Zorbanix.ini")).contains("key=moved passphrase"));
    EXPECT_FALSE(QFileInfo::exists(file("Zorbanix.conf")));
}

// Nothing in the settings file's place stalls the game or is taken for its file: opening the
// settings never waits (a forked opening that has not ended after ten seconds fails), the
// settings read as their defaults, standard error names the place once, and a changed setting
// holds until the game ends (here each case changes the language to the other one than the case
// before). The thing in the way is left as it is.
TEST_F(SettingsFile, oddThingsInTheFilesPlaceNeverStallTheGame) {
    const QString path = file("Zorbanix.ini");
    const QByteArray native = QFile::encodeName(path);
    const struct {
        OddFile kind;
        // Words standard error says of the place; empty when the place reads as no file.
        const char* said;
    } cases[] = {
        {OddFile::NamedPipe, "a pipe, a socket or a device"},
        {OddFile::Folder, "a folder"},
        {OddFile::DanglingLink, ""},
        // The superuser reads any file.
        {OddFile::Unreadable, ::geteuid() == 0 ? "" : "cannot be read"},
    };
    GameSettings::Language language = GameSettings::Language::Chinese;
    for (const auto& c : cases) {
        SCOPED_TRACE(oddFileName(c.kind));
        language = language == GameSettings::Language::English ? GameSettings::Language::Chinese
                                                               : GameSettings::Language::English;
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
        ASSERT_TRUE(makeOddFile(c.kind, path));
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            GameSettings().setLanguage(language);
            _exit(0);
        }
        int status = -1;
        for (int wait = 0; wait < 1000 && ::waitpid(child, &status, WNOHANG) == 0; ++wait)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (::waitpid(child, &status, WNOHANG) == 0) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            ADD_FAILURE() << "opening the settings waited for good";
            continue;
        }
        struct stat before {};
        ASSERT_EQ(::lstat(native.constData(), &before), 0);
        testing::internal::CaptureStderr();
        GameSettings().setLanguage(language);
        EXPECT_EQ(GameSettings().language(), language);
        const std::string err = testing::internal::GetCapturedStderr();
        if (*c.said != '\0') {
            EXPECT_NE(err.find(path.toStdString()), std::string::npos) << err;
            EXPECT_NE(err.find(c.said), std::string::npos) << err;
        }
        struct stat after {};
        ASSERT_EQ(::lstat(native.constData(), &after), 0);
        EXPECT_EQ(after.st_mode & S_IFMT, before.st_mode & S_IFMT);
        removeOddFile(path);
    }
}

// A setting that cannot be saved (here the settings folder's place holds a file) is not lost
// without a word: standard error names it and the file, and it holds until the game ends.
TEST_F(SettingsFile, aSettingThatCannotBeSavedIsToldAndHeld) {
    QFile inTheWay(QFileInfo(file("Zorbanix.ini")).path());
    ASSERT_TRUE(inTheWay.open(QIODevice::WriteOnly));
    inTheWay.close();
    testing::internal::CaptureStderr();
    EXPECT_FALSE(GameSettings().setLanguage(GameSettings::Language::English));
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("interface/language"), std::string::npos) << err;
    EXPECT_NE(err.find(file("Zorbanix.ini").toStdString()), std::string::npos) << err;
    EXPECT_EQ(GameSettings().language(), GameSettings::Language::English);
}
