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

// A module that is not there, or a library without the window's entry point, leaves the
// player a warning instead of a window, every time the command is given.
TEST_F(StatisticsModuleTest, unloadableModuleIsSaidInAWarning) {
    const QString missing = home.path() + QStringLiteral("/nowhere/zorbanix_statistics");
    const QStringList sound = PrivateModule::candidatesFor(QStringLiteral("zorbanix_sound"));
    for (const QStringList& candidates : {QStringList{missing}, sound}) {
        SCOPED_TRACE(candidates.join(' ').toStdString());
        game.messages.texts.clear();
        game.messages.kinds.clear();
        PrivateModule module(candidates, kRunStatisticsSymbol);
        bool windowOpened = false;
        for (int attempt = 0; attempt < 2; ++attempt) {
            QTimer::singleShot(
                0, [&] { windowOpened |= QApplication::activeModalWidget() != nullptr; });
            runStatisticsCommand(nullptr, game.services(module));
            QApplication::processEvents();
        }
        EXPECT_FALSE(windowOpened);
        const QString warning = QStringLiteral("无法打开统计窗口：找不到统计模块。");
        EXPECT_EQ(game.messages.texts, (QStringList{warning, warning}));
        EXPECT_EQ(game.messages.kinds, (std::vector<MessageKind>(2, MessageKind::Warning)));
    }
}

}  // namespace
