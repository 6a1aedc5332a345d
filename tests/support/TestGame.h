#pragma once

#include "core/history/HistoryStore.h"
#include "core/settings/GameSettings.h"
#include "core/state/ChallengeState.h"
#include "support/FailingKeyStore.h"
#include "support/FixedClock.h"
#include "support/ManualMonotonicClock.h"
#include "support/RecordingSounds.h"
#include "support/ScriptedMessages.h"
#include "ui/dialogs/GameServices.h"
#include "ui/dialogs/StatisticsModule.h"

#include <QDir>
#include <QString>
#include <QThreadPool>

// A fresh game record and the services a test runs the game with: the real store of the
// test's user (whose keys the test may make fail), a clock standing still, recorded sounds,
// answered message boxes, the real history beside the store, a thinking clock that moves only
// when the test advances it, the working directory as the data folder, the settings of the
// test's user and a thread of reads of its own.
struct TestGame {
    ChallengeState state;
    FailingKeyStore store;
    FixedClock clock{1700000000};
    RecordingSounds sounds;
    ScriptedMessages messages;
    HistoryStore history;
    ManualMonotonicClock thinkingClock;
    QString dataDirectory = QDir::currentPath();
    StatisticsModule statisticsModule;
    GameSettings settings;
    QThreadPool reads;

    TestGame() { reads.setMaxThreadCount(1); }

    GameServices services() { return services(statisticsModule); }
    // The same with the statistics window looked for in another module.
    GameServices services(PrivateModule& statistics) {
        return GameServices{state,         store,         clock,      sounds,   messages, history,
                            thinkingClock, dataDirectory, statistics, settings, reads};
    }
};
