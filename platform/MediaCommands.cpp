#include "platform/MediaCommands.h"

#include "platform/SoundModule.h"

namespace {
MediaCommands* installed = nullptr;
}  // namespace

MediaCommands& mediaCommands() {
    if (installed) return *installed;
    // Made on first use, after the application object exists, and kept until the process
    // ends: the music plays on for the whole game. The sound module itself loads on the first
    // command that can make a sound.
    static SoundModule* real = new SoundModule;
    return *real;
}

void setMediaCommands(MediaCommands* commands) {
    installed = commands;
}
