#pragma once

#include "core/game/Clock.h"
#include "core/history/HistoryStore.h"
#include "core/history/MonotonicClock.h"
#include "core/settings/GameSettings.h"
#include "core/state/ChallengeState.h"
#include "core/store/SqliteKeyValueStore.h"
#include "platform/MediaSounds.h"
#include "platform/MessageResponder.h"
#include "platform/SingleInstanceLock.h"
#include "platform/SoundModule.h"
#include "ui/dialogs/GameServices.h"
#include "ui/dialogs/StatisticsModule.h"
#include "ui/main/CMyZorbanixDlg.h"

#include <QByteArray>
#include <QString>
#include <QThreadPool>
#include <QTranslator>

#include <memory>

class PuzzleBankPreload;
class QWidget;

// The application: keeps other instances of this user session away, owns the game's record
// and the services of the whole run (the progress store, the clock, the sounds, the message
// boxes, the history of questions played and the clock of their thinking time, the data
// folder, the thread of reads away from the interface), starts the game's data and runs the
// main window with them.
class CMyZorbanixApp {
public:
    // The data folder holds the bank, the rotating picture and the sound files; the settings
    // were opened before, to read the bank with their passphrase.
    CMyZorbanixApp(const QString& dataDirectory, GameSettings& settings);

    // Runs the game on the bank read by the preload, or refuses a second start with a message;
    // the process's exit code.
    int InitInstance(PuzzleBankPreload& bank);

    // The start of the game's data, before its window is laid out: the bank read into the
    // level lists (taken from the preload when there is one, else read here) and kept whole in
    // levelMaster, the data folder made, the store's first start and the last profile and
    // level read. It stops at the first failure, told in a message over the window.
    static GameStart startGame(const GameServices& game, PuzzleBankPreload* preload,
                               QWidget* window);

private:
    SingleInstanceLock m_instanceLock;
    // The game's own translation when it speaks English, Qt's Chinese texts when it speaks
    // Chinese; chosen at start, before the first window. The translator reads its texts from
    // the checked bytes, which outlive it.
    QByteArray m_gameTranslationData;
    QTranslator m_gameTranslation;
    QTranslator m_qtTranslation;
    QString m_dataDirectory;
    GameSettings& m_settings;
    ChallengeState m_state;
    SqliteKeyValueStore m_store;
    SystemClock m_clock;
    // The music plays on for the whole game; the sound module loads ahead, once the window is
    // up.
    SoundModule m_soundModule;
    MediaSounds m_sounds;
    // Message boxes, or lines on standard error when ZORBANIX_MESSAGES_TO_STDERR is set.
    std::unique_ptr<MessageResponder> m_messages;
    HistoryStore m_history;
    SteadyMonotonicClock m_thinkingClock;
    StatisticsModule m_statisticsModule;
    QThreadPool m_reads;
};
