#pragma once

#include "platform/GameSounds.h"

#include <QString>
#include <QStringList>

#include <functional>

// Records the game's sounds instead of playing them: "right", "wrong", "music on",
// "music off". A test may look at the game at the moment of a sound through onEvent.
class RecordingSounds : public GameSounds {
public:
    void play(GameSound sound) override {
        record(sound == GameSound::AnswerRight ? QStringLiteral("right") : QStringLiteral("wrong"));
    }
    void setMusic(bool on) override {
        record(on ? QStringLiteral("music on") : QStringLiteral("music off"));
    }

    QStringList events;
    std::function<void(const QString& event)> onEvent;

private:
    void record(const QString& event) {
        events << event;
        if (onEvent) onEvent(event);
    }
};
