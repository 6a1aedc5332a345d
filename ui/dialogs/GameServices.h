#pragma once

#include "core/game/Clock.h"
#include "core/history/HistoryStore.h"
#include "core/history/MonotonicClock.h"
#include "core/settings/GameSettings.h"
#include "core/state/ChallengeState.h"
#include "core/store/KeyValueStore.h"
#include "platform/GameSounds.h"
#include "platform/MessageResponder.h"

#include <QString>
#include <QThreadPool>

class PrivateModule;

// What the window and its dialogs work with, owned by the application for the whole run:
// the game's record, the progress store, the calendar of the draws, the sounds, the message
// boxes, the history of questions played with the clock of their thinking time, and the
// folder of the bank, the rotating picture and the sound files, the module of the
// statistics window, the game's own settings, and the one thread that reads away from the
// interface thread, one read at a time, in the order they were asked for.
struct GameServices {
    ChallengeState& state;
    KeyValueStore& store;
    Clock& clock;
    GameSounds& sounds;
    MessageResponder& messages;
    HistoryStore& history;
    const MonotonicClock& thinkingClock;
    QString dataDirectory;
    PrivateModule& statisticsModule;
    GameSettings& settings;
    QThreadPool& reads;
};
