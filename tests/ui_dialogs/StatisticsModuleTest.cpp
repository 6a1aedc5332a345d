#include "core/profiles/ProfileTable.h"
#include "platform/PrivateModule.h"
#include "support/TempDataHome.h"
#include "support/TestGame.h"
#include "ui/dialogs/DialogCommands.h"
#include "ui/dialogs/StatisticsModule.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Whether a library whose file name holds part is mapped into this test program.
bool mapped(const char* part) {
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(part);
}

// This program does not link the statistics module: it is found and loaded as the game does.
class StatisticsModuleTest : public testing::Test {
protected:
    TempDataHome home;
    TestGame game;
};

// The window comes with the module from the build folder, and Qt Charts only with it; it shows
// the active profile at the active level.
TEST_F(StatisticsModuleTest, commandOpensTheWindowFromTheModule) {
    EXPECT_FALSE(mapped("libQt6Charts"));
    EXPECT_FALSE(mapped("libzorbanix_statistics"));
    game.state.currentProfile = 3;
    game.state.currentLevel = 2;
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening);
        QByteArray className;
        QString title;
        int shownLevel = -1;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog) return;
            className = dialog->metaObject()->className();
            title = dialog->windowTitle();
            if (auto* levels = dialog->findChild<QComboBox*>()) shownLevel = levels->currentIndex();
            dialog->reject();
        });
        runStatisticsCommand(nullptr, game.services());
        EXPECT_EQ(className, QByteArray("StatisticsDialog"));
        EXPECT_EQ(title, QStringLiteral("历史统计 - %1").arg(profileInfo(3).name));
        EXPECT_EQ(shownLevel, 2);
    }
    EXPECT_TRUE(mapped("libzorbanix_statistics"));
    EXPECT_TRUE(mapped("libQt6Charts"));
    EXPECT_TRUE(game.messages.texts.isEmpty()) << game.messages.texts.join(" | ").toStdString();
}

// The statistics module's library copied into dir under the module's name, with its metadata
// claiming the next major version of Qt: a module built for another Qt.
QString moduleOfAnotherQt(const QString& dir) {
    // The build puts it in ../lib from the program, the second place the game looks.
    const QString built =
        PrivateModule::candidatesFor(QString::fromLatin1(kStatisticsModuleName))[1];
    QFile real(QFileInfo(built).absolutePath() + QStringLiteral("/libzorbanix_statistics.so"));
    if (!real.open(QIODevice::ReadOnly)) return {};
    QByteArray bytes = real.readAll();
    // The metadata is an ELF note named "qt-project!"; its payload starts with the version of
    // the metadata's layout, then Qt's major version.
    const qsizetype name = bytes.indexOf(QByteArray("qt-project!", 12));
    if (name < 0 || bytes[name + 13] != char(QT_VERSION_MAJOR)) return {};
    bytes[name + 13] = char(QT_VERSION_MAJOR + 1);
    QFile copy(dir + QStringLiteral("/libzorbanix_statistics.so"));
    if (!copy.open(QIODevice::WriteOnly) || copy.write(bytes) != bytes.size()) return {};
    return dir + QStringLiteral("/zorbanix_statistics");
}

// A module that is not there, a library that is no module, a module of another interface (the
// sound module) and a module built for another Qt all leave the player a warning instead of a
// window, every time the command is given. A module of another interface is not even loaded.
TEST_F(StatisticsModuleTest, unusableModuleIsSaidInAWarning) {
    const QString missing = home.path() + QStringLiteral("/nowhere/zorbanix_statistics");
    QFile plain(home.path() + QStringLiteral("/libplain.so"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.write(QByteArray("\x7f"
                           "ELF not really a library")
                    .repeated(100));
    plain.close();
    const QString otherQt = moduleOfAnotherQt(home.path());
    ASSERT_FALSE(otherQt.isEmpty());
    const QStringList sound = PrivateModule::candidatesFor(QStringLiteral("zorbanix_sound"));
    for (const QStringList& candidates :
         {QStringList{missing}, QStringList{home.path() + QStringLiteral("/plain")}, sound,
          QStringList{otherQt}}) {
        SCOPED_TRACE(candidates.join(' ').toStdString());
        game.messages.texts.clear();
        game.messages.kinds.clear();
        PrivateModule module(candidates, ZORBANIX_STATISTICS_INTERFACE);
        bool windowOpened = false;
        for (int attempt = 0; attempt < 2; ++attempt) {
            QTimer::singleShot(0, [&] {
                if (QWidget* window = QApplication::activeModalWidget()) {
                    windowOpened = true;
                    window->close();
                }
            });
            runStatisticsCommand(nullptr, game.services(module));
            QApplication::processEvents();
        }
        EXPECT_FALSE(windowOpened);
        const QString warning = QStringLiteral("无法打开统计窗口：找不到统计模块。");
        EXPECT_EQ(game.messages.texts, (QStringList{warning, warning}));
        EXPECT_EQ(game.messages.kinds, (std::vector<MessageKind>(2, MessageKind::Warning)));
    }
    EXPECT_FALSE(mapped("libzorbanix_sound"));
}

// A usable module further down the list is still found after unusable ones.
TEST_F(StatisticsModuleTest, unusableCandidatesArePassedOver) {
    QStringList candidates{home.path() + QStringLiteral("/nowhere/zorbanix_statistics")};
    candidates += PrivateModule::candidatesFor(QStringLiteral("zorbanix_sound"));
    candidates += PrivateModule::candidatesFor(QString::fromLatin1(kStatisticsModuleName));
    PrivateModule module(candidates, ZORBANIX_STATISTICS_INTERFACE);
    EXPECT_NE(module.as<StatisticsWindowRunner>(), nullptr);
    EXPECT_EQ(module.instance(), module.instance());
}

}  // namespace
