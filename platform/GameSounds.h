#pragma once

// The sounds of play, by what happened on the table.
enum class GameSound { AnswerRight, AnswerWrong };

// What the game plays: a sound per event and the background music.
class GameSounds {
public:
    virtual ~GameSounds() = default;
    virtual void play(GameSound sound) = 0;
    // Starts the music looping, or stops it.
    virtual void setMusic(bool on) = 0;
};
