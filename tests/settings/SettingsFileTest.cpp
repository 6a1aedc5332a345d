// Every setting lives in one file; what an earlier version left in the other one is carried
// over once.

#include "core/bank/BankKey.h"
#include "core/settings/SettingsFile.h"
#include "core/settings/SettingsPlace.h"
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

// The one file is Zorbanix.ini; writing a setting makes no other file.
TEST_F(SettingsFile, everySettingGoesToZorbanixIni) {
    openGameSettings()->setValue(QStringLiteral("play/showClock"), true);
    EXPECT_EQ(openGameSettings()->fileName(), file("Zorbanix.ini"));
    EXPECT_TRUE(contents(file("Zorbanix.ini")).contains("showClock=true"));
    EXPECT_EQ(QDir(QFileInfo(file("Zorbanix.ini")).path())
                  .entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("Zorbanix.ini")});
}

// Values of Zorbanix.conf are carried over once, a value already in Zorbanix.ini wins, and
// Zorbanix.conf is gone afterwards; the passphrase is read from the one file.
TEST_F(SettingsFile, valuesOfTheOtherFileAreCarriedOverOnce) {
    writeFile("Zorbanix.conf", "[play]\nshowClock=true\n\n[bank]\nkey=old passphrase\n");
    writeFile("Zorbanix.ini", "[bank]\nkey=kept passphrase\n");

    EXPECT_EQ(bankKey(), QByteArray("kept passphrase"));
    EXPECT_FALSE(QFileInfo::exists(file("Zorbanix.conf")));
    EXPECT_TRUE(openGameSettings()->value(QStringLiteral("play/showClock")).toBool());

    // Later changes stay; a file the player brings back later is carried over again.
    openGameSettings()->setValue(QStringLiteral("play/showClock"), false);
    EXPECT_FALSE(openGameSettings()->value(QStringLiteral("play/showClock"), true).toBool());
    writeFile("Zorbanix.conf", "[bank]\nkey=other\n[sound]\nmusic=true\n");
    EXPECT_EQ(bankKey(), QByteArray("kept passphrase"));
    EXPECT_TRUE(openGameSettings()->value(QStringLiteral("sound/music")).toBool());
    EXPECT_FALSE(QFileInfo::exists(file("Zorbanix.conf")));
}

// A passphrase only in the other file opens the bank from the first start on.
TEST_F(SettingsFile, aPassphraseOnlyInTheOtherFileIsRead) {
    writeFile("Zorbanix.conf", "[bank]\nkey=moved passphrase\n");
    EXPECT_EQ(bankKey(), QByteArray("moved passphrase"));
    EXPECT_TRUE(contents(file("Zorbanix.ini")).contains("key=moved passphrase"));
    EXPECT_FALSE(QFileInfo::exists(file("Zorbanix.conf")));
}

// Nothing in the settings file's place stalls the game or is taken for its file: opening the
// settings never waits (a forked opening that has not ended after ten seconds fails), the
// settings read as their defaults, standard error names the place once, and a changed setting
// holds until the game ends (here each case changes it to its own value). The thing in the way is
// left as it is.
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
    const QString key = QStringLiteral("interface/language");
    for (const auto& c : cases) {
        const QString what = QString::fromLatin1(oddFileName(c.kind));
        SCOPED_TRACE(what.toStdString());
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
        ASSERT_TRUE(makeOddFile(c.kind, path));
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            const auto settings = openGameSettings();
            settings->setValue(key, what);
            saveSetting(*settings, key);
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
        {
            const auto settings = openGameSettings();
            settings->setValue(key, what);
            saveSetting(*settings, key);
        }
        EXPECT_EQ(openGameSettings()->value(key).toString(), what);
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
    const QString key = QStringLiteral("interface/language");
    testing::internal::CaptureStderr();
    {
        const auto settings = openGameSettings();
        settings->setValue(key, QStringLiteral("en"));
        EXPECT_FALSE(saveSetting(*settings, key));
    }
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("interface/language"), std::string::npos) << err;
    EXPECT_NE(err.find(file("Zorbanix.ini").toStdString()), std::string::npos) << err;
    EXPECT_EQ(openGameSettings()->value(key).toString(), QStringLiteral("en"));
}
