#pragma once

#include "core/state/ChallengeState.h"
#include "support/FailingKeyStore.h"
#include "support/FixedClock.h"
#include "support/RecordingSounds.h"
#include "support/ScriptedMessages.h"
#include "ui/dialogs/GameServices.h"

#include <QDir>
#include <QString>

// A fresh game record and the services a test runs the game with: the real store of the
// test's user (whose keys the test may make fail), a clock standing still, recorded sounds,
// answered message boxes and the working directory as the data folder.
struct TestGame {
    ChallengeState state;
    FailingKeyStore store;
    FixedClock clock{1700000000};
    RecordingSounds sounds;
    ScriptedMessages messages;
    QString dataDirectory = QDir::currentPath();

    GameServices services() {
        return GameServices{state, store, clock, sounds, messages, dataDirectory};
    }
};
