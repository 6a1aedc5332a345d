#pragma once

#include <QString>

// The sounds and the music are driven by command strings: "open F", "open F alias A",
// "play A", "play A repeat", "close A". Results are not reported.
class MediaCommands {
public:
    virtual ~MediaCommands() = default;
    virtual void send(const QString& command) = 0;
};
