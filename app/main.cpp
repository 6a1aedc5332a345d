#include "app/CommandLine.h"
#include "app/FirstFrameReport.h"
#include "core/bank/PuzzleBankPreload.h"
#include "core/settings/GameSettings.h"
#include "core/store/UserFolders.h"
#include "platform/DataDirectory.h"
#include "platform/Fonts.h"
#include "ui/main/CMyZorbanixApp.h"

#include <QApplication>
#include <QFileInfo>
#include <QStringList>

int main(int argc, char** argv) {
    // Answered before anything else starts, so that --help needs no display.
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    if (const auto exitCode = answerCommandLine(arguments, ZORBANIX_VERSION)) return *exitCode;
    ignoreRelativeXdgFolders();
    const FontConfigurationPreload fontConfiguration;
    // Reading the bank is the longest part of a start, most of it stretching the passphrase
    // into the cipher key: it runs on a thread of its own from here on, beside the making of
    // the application and its window.
    const QString dataDirectory = chooseDataDirectory();
    GameSettings settings;
    PuzzleBankPreload bank(dataFilePath(dataDirectory, QStringLiteral("game24.db")),
                           settings.bankKey());
    QApplication app(argc, argv);
    QApplication::setApplicationName(
        QFileInfo(QApplication::applicationFilePath()).completeBaseName());
    QApplication::setApplicationVersion(QStringLiteral(ZORBANIX_VERSION));
    // Names the desktop entry and the themed icon, so the desktop groups the window with both.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.zorbanix.zorbanix"));
    reportFirstFrameOnRequest();
    CMyZorbanixApp theApp(dataDirectory, settings);
    return theApp.InitInstance(bank);
}
