/*
 * Hands the game a MediaCommandInterpreter for the given data directory, owned by the caller.
 */
#include "platform/sound/SoundModuleEntry.h"

#include "platform/sound/MediaCommandInterpreter.h"

std::unique_ptr<MediaCommands> SoundModuleEntry::createMediaCommands(const QString& dataDirectory) {
    return std::make_unique<MediaCommandInterpreter>(dataDirectory);
}
