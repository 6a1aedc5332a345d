#pragma once

#include <QString>

// Where the devices' sound files are played. Every call returns at once; the file is read and
// played on the output's own time, never on the caller's thread.
class SoundOutput {
public:
    virtual ~SoundOutput() = default;

    // Plays the sound file at path from its start, once or over and over, and returns the
    // number that names this playing from now on (never 0).
    virtual int start(const QString& path, bool repeat) = 0;
    // Whether that playing still goes on: false once it has ended, has been stopped or could
    // not be played (a file that holds no sound, no sound device).
    virtual bool isPlaying(int id) const = 0;
    // Makes a playing sound repeat, or end at its next end.
    virtual void setRepeat(int id, bool repeat) = 0;
    // Stops the sound and gives back whatever the output held for it.
    virtual void stop(int id) = 0;
};
