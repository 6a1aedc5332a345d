#pragma once

#include "platform/MediaCommands.h"
#include "platform/sound/SoundOutput.h"

#include <QString>

#include <map>
#include <memory>

// Plays the game's sounds from command strings:
//   "open F"            opens file F (relative to the data folder) as device "F";
//   "open F alias A"    opens it as device "A";
//   "play A"            plays device A once; "play A repeat" plays it in a loop;
//   "close A"           stops device A and forgets it ("close all" forgets every device).
// Device names are case-insensitive. Like the media control interface it stands in for, a
// command that cannot be carried out (an unknown device, a missing file, a name already
// open, a file that holds no sound) does nothing, and no result is reported.
//
// Playing returns at once: the output reads the file on its own time. "play" on a device that
// is still playing only sets whether it repeats; on one that has finished it starts again from
// the beginning. Nothing is held for a device that is only open, and a close gives back its
// sound and its place in the output. The output itself is made on the first play.
class MediaCommandInterpreter : public MediaCommands {
public:
    // What a device is: its file, and what the last play asked of it.
    struct Device {
        QString file;  // absolute path
        bool played = false;
        bool repeat = false;
        int track = 0;  // the output's number for its playing, 0 before the first play
    };

    // Files are opened by their bare names in dataDirectory (the working directory when empty);
    // the sound device is opened on the first play.
    explicit MediaCommandInterpreter(QString dataDirectory = QString());
    // Plays through the given output instead.
    MediaCommandInterpreter(QString dataDirectory, std::unique_ptr<SoundOutput> output);
    ~MediaCommandInterpreter() override;
    MediaCommandInterpreter(const MediaCommandInterpreter&) = delete;
    MediaCommandInterpreter& operator=(const MediaCommandInterpreter&) = delete;

    void send(const QString& command) override;

    // The open device of that name, or nullptr.
    const Device* device(const QString& name) const;
    // Whether that device is open and its sound is still playing.
    bool isPlaying(const QString& name) const;
    // The output, once a play has made it.
    const SoundOutput* output() const { return m_output.get(); }

private:
    void open(const QString& file, const QString& alias);
    void play(const QString& name, bool repeat);
    void close(const QString& name);
    SoundOutput& makeOutput();

    std::map<QString, Device> m_devices;
    QString m_dataDirectory;
    std::unique_ptr<SoundOutput> m_output;
};
