#pragma once

#include "platform/MediaCommands.h"

#include <QString>
#include <QtPlugin>

#include <memory>

#define ZORBANIX_SOUND_INTERFACE "org.zorbanix.Zorbanix.Sound/1"

// What the game takes from its sound module: players of media command strings.
class SoundModuleInterface {
public:
    virtual ~SoundModuleInterface() = default;
    // A player that opens sound files by their bare names in dataDirectory.
    virtual std::unique_ptr<MediaCommands> createMediaCommands(const QString& dataDirectory) = 0;
};
Q_DECLARE_INTERFACE(SoundModuleInterface, ZORBANIX_SOUND_INTERFACE)
