#include "platform/MediaCommands.h"

#include "platform/MediaCommandInterpreter.h"

namespace {
MediaCommands* installed = nullptr;
}  // namespace

MediaCommands& mediaCommands() {
    if (installed) return *installed;
    // Made on first use, after the application object exists, and kept until the process
    // ends: the music plays on for the whole game.
    static MediaCommandInterpreter* real = new MediaCommandInterpreter;
    return *real;
}

void setMediaCommands(MediaCommands* commands) {
    installed = commands;
}
