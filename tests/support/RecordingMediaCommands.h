#pragma once

#include "platform/MediaCommands.h"

#include <QString>
#include <QStringList>

// Records the media command strings instead of playing anything.
class RecordingMediaCommands : public MediaCommands {
public:
    void send(const QString& command) override { commands << command; }

    QStringList commands;
};
