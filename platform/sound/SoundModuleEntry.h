#pragma once

#include "platform/SoundModuleInterface.h"

#include <QObject>

// The root object of the sound module, the one thing the game takes from it.
class SoundModuleEntry : public QObject, public SoundModuleInterface {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID ZORBANIX_SOUND_INTERFACE)
    Q_INTERFACES(SoundModuleInterface)

public:
    std::unique_ptr<MediaCommands> createMediaCommands(const QString& dataDirectory) override;
};
