// Every setting lives in one file; what an earlier version left in the other one is carried
// over once.

#include "core/bank/BankKey.h"
#include "core/settings/SettingsFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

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
