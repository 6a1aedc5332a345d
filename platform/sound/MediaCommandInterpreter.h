#pragma once

#include "platform/MediaCommands.h"

#include <QString>

#include <map>
#include <memory>

class QMediaPlayer;

// Plays the game's sounds from command strings over Qt Multimedia:
//   "open F"            opens file F (relative to the data folder) as device "F";
//   "open F alias A"    opens it as device "A";
//   "play A"            plays device A once; "play A repeat" plays it in a loop;
//   "close A"           stops device A and forgets it ("close all" forgets every device).
// Device names are case-insensitive. Like the media control interface it stands in for, a
// command that cannot be carried out (an unknown device, a missing file, a name already
// open) does nothing, and no result is reported.
//
// A player and its audio output are made on the first open of a file. The answer sounds are
// closed and opened again at every answer, so a closed device that played once keeps its
// player for the next open of the same file; a device that looped (the music) gives its player
// back when it is closed.
class MediaCommandInterpreter : public MediaCommands {
public:
    // Files are opened by their bare names in dataDirectory (the working directory when empty).
    explicit MediaCommandInterpreter(QString dataDirectory = QString());
    ~MediaCommandInterpreter() override;
    MediaCommandInterpreter(const MediaCommandInterpreter&) = delete;
    MediaCommandInterpreter& operator=(const MediaCommandInterpreter&) = delete;

    void send(const QString& command) override;

    // The open device of that name, or nullptr.
    const QMediaPlayer* device(const QString& name) const;
    // Players alive, open or kept for their file.
    int playerCount() const;

private:
    void open(const QString& file, const QString& alias);
    void play(const QString& name, bool repeat);
    void close(const QString& name);
    void release(std::unique_ptr<QMediaPlayer> player);

    std::map<QString, std::unique_ptr<QMediaPlayer>> m_devices;
    // Closed players by the absolute path of their file, ready for its next open.
    std::map<QString, std::unique_ptr<QMediaPlayer>> m_kept;
    QString m_dataDirectory;
};
