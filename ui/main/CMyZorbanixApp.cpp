#include "ui/main/CMyZorbanixApp.h"

#include "core/bank/PuzzleBank.h"
#include "core/bank/PuzzleBankPreload.h"
#include "core/store/ProgressStore.h"
#include "core/store/UserFolders.h"
#include "platform/DataDirectory.h"
#include "platform/InterfaceLanguage.h"
#include "platform/MessageResponder.h"
#include "platform/QtTranslation.h"
#include "resources/Strings.h"
#include "ui/main/CMyZorbanixDlg.h"

#include <QCoreApplication>
#include <QTimer>

#include <chrono>
#include <cstdio>

namespace {

constexpr std::chrono::milliseconds kSoundPreloadDelay{500};

// For checking an installed game without anyone at the screen: initialises the window as a
// start does, prints the data folder and the questions per level, and ends without showing
// the window. Exit code 0 when the bank loaded and the data folder can be written.
int checkStart(CMyZorbanixDlg& dlg, GameStart start) {
    const bool started = dlg.OnInitDialog(start);
    const LevelLists& levels = dlg.state().levelMaster;
    std::printf("data %s\nbank %zu %zu %zu\n", dlg.game().dataDirectory.toLocal8Bit().constData(),
                levels[0].size(), levels[1].size(), levels[2].size());
    std::fflush(stdout);
    return !started || levels[0].empty() || levels[1].empty() || levels[2].empty() ? 1 : 0;
}

// The player's choice, else the system's.
InterfaceLanguage startLanguage(GameSettings::Language choice) {
    switch (choice) {
        case GameSettings::Language::Chinese:
            return InterfaceLanguage::Chinese;
        case GameSettings::Language::English:
            return InterfaceLanguage::English;
        case GameSettings::Language::System:
            break;
    }
    return systemInterfaceLanguage();
}

}  // namespace

CMyZorbanixApp::CMyZorbanixApp(const QString& dataDirectory, GameSettings& settings)
    : m_instanceLock(QStringLiteral("Zorbanix")),
      m_dataDirectory(dataDirectory),
      m_settings(settings),
      m_soundModule(dataDirectory),
      m_sounds(m_soundModule) {
    m_reads.setMaxThreadCount(1);
    if (qEnvironmentVariableIsSet("ZORBANIX_MESSAGES_TO_STDERR"))
        m_messages = std::make_unique<MessagesToStandardError>();
    else
        m_messages = std::make_unique<MessageBoxes>();
    QString problem;
    if (!installInterfaceLanguage(startLanguage(settings.language()), dataDirectory,
                                  m_gameTranslation, m_gameTranslationData, m_qtTranslation,
                                  problem) &&
        !problem.isEmpty()) {
        std::fprintf(stderr,
                     "zorbanix: the English translation is not used, the game speaks "
                     "Chinese: %s\n",
                     problem.toLocal8Bit().constData());
        std::fflush(stderr);
    }
}

int CMyZorbanixApp::InitInstance(PuzzleBankPreload& bank) {
    if (!m_instanceLock.tryAcquire()) {
        m_messages->show(nullptr, QCoreApplication::translate("Strings", text::kAlreadyRunning),
                         MessageKind::Warning, QCoreApplication::applicationName());
        return 0;
    }
    if (const QString problem = m_instanceLock.problem(); !problem.isEmpty()) {
        std::fprintf(stderr,
                     "zorbanix: %s; the game runs without it, so a second start is not kept away\n",
                     problem.toLocal8Bit().constData());
        std::fflush(stderr);
    }
    const GameServices game{m_state,         m_store,         m_clock,
                            m_sounds,        *m_messages,     m_history,
                            m_thinkingClock, m_dataDirectory, m_statisticsModule,
                            m_settings,      m_reads};
    CMyZorbanixDlg dlg(game);
    const GameStart started = startGame(game, &bank, &dlg);
    if (qEnvironmentVariableIsSet("ZORBANIX_CHECK_START")) return checkStart(dlg, started);
    // The sound module loads away from the interface thread once the window is up, long
    // before the first answer can ask for a sound.
    QTimer::singleShot(kSoundPreloadDelay, [this] { m_soundModule.preload(); });
    return dlg.DoModal(started);
}

GameStart CMyZorbanixApp::startGame(const GameServices& game, PuzzleBankPreload* preload,
                                    QWidget* window) {
    ChallengeState& s = game.state;
    const auto registryError = [] {
        return QCoreApplication::translate("Strings", text::kRegistryError);
    };
    BankLoadResult bank =
        preload ? preload->take(s.levelList)
                : loadPuzzleBank(s.levelList,
                                 dataFilePath(game.dataDirectory, QStringLiteral("game24.db")),
                                 game.settings.bankKey());
    if (bank == BankLoadResult::Ok && !isPlayableBank(s.levelList)) {
        for (auto& list : s.levelList) list.clear();
        bank = BankLoadResult::DatabaseError;
    }
    if (bank != BankLoadResult::Ok) {
        game.messages.show(window, bankFailureMessage(bank), MessageKind::Warning);
        return GameStart::WithoutBank;
    }
    s.levelMaster = s.levelList;
    // A folder the game cannot make or write would fail every save of the run: it ends here,
    // the message naming the folder.
    if (!prepareGameDataFolder()) {
        game.messages.show(window, registryError() + QLatin1Char('\n') + gameDataFolderName(),
                           MessageKind::Warning);
        return GameStart::Stopped;
    }
    if (!firstStart(s, game.store) || !LoadStatus(s, game.store)) {
        game.messages.show(window, registryError(), MessageKind::Warning);
        return GameStart::WithoutStore;
    }
    return GameStart::Ready;
}
