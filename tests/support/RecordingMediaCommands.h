#pragma once

#include "platform/MediaCommands.h"

#include <QString>
#include <QStringList>

// Records the media command strings instead of playing anything; installed for the life of
// the object.
class RecordingMediaCommands : public MediaCommands {
public:
    RecordingMediaCommands() { setMediaCommands(this); }
    ~RecordingMediaCommands() override { setMediaCommands(nullptr); }
    RecordingMediaCommands(const RecordingMediaCommands&) = delete;
    RecordingMediaCommands& operator=(const RecordingMediaCommands&) = delete;

    void send(const QString& command) override { commands << command; }

    QStringList commands;
};
