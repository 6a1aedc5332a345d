#pragma once

#include "platform/sound/SoundTrack.h"

#include <memory>

// Where the devices' tracks are played. Starting returns at once; the samples are read from
// the track on the output's own time, never on the caller's thread.
class SoundOutput {
public:
    virtual ~SoundOutput() = default;

    // Plays a playable track from where it stands and keeps it until it ends or is stopped;
    // returns the number that names this playing from now on (never 0).
    virtual int start(std::unique_ptr<SoundTrack> track) = 0;
    // Whether that track still has samples to give: false once it has ended, has been stopped
    // or could not be played (for example with no sound server).
    virtual bool isPlaying(int id) const = 0;
    // Makes a playing track repeat, or end at its next end.
    virtual void setRepeat(int id, bool repeat) = 0;
    // Stops the track and frees it with whatever the output held for it.
    virtual void stop(int id) = 0;
};
