#pragma once

#include "platform/GameSounds.h"
#include "platform/MediaCommands.h"

// The game's sounds as media command strings: the only place that names the sound files.
class MediaSounds final : public GameSounds {
public:
    explicit MediaSounds(MediaCommands& commands) : m_commands(commands) {}

    void play(GameSound sound) override;
    void setMusic(bool on) override;

private:
    MediaCommands& m_commands;
};
