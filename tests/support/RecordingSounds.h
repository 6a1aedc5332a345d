#pragma once

#include "platform/GameSounds.h"

#include <QString>
#include <QStringList>

// Records the game's sounds instead of playing them: "right", "wrong", "music on",
// "music off".
class RecordingSounds : public GameSounds {
public:
    void play(GameSound sound) override {
        events << (sound == GameSound::AnswerRight ? QStringLiteral("right")
                                                   : QStringLiteral("wrong"));
    }
    void setMusic(bool on) override {
        events << (on ? QStringLiteral("music on") : QStringLiteral("music off"));
    }

    QStringList events;
};
