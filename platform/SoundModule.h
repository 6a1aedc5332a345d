#pragma once

#include "platform/MediaCommands.h"
#include "platform/PrivateModule.h"

#include <QString>

#include <memory>

// The media commands of the sound module, a library of its own that brings SDL_mixer and the
// sound libraries under it. It is loaded on the first command that can make a sound, so a game
// that plays nothing never loads it. A module that cannot be loaded (missing, of another
// interface or another Qt build) leaves the game silent, as a sound that cannot play does.
class SoundModule : public MediaCommands {
public:
    // The module by its base name, looked for where the game's private modules lie; it opens
    // sound files by their bare names in dataDirectory.
    explicit SoundModule(const QString& dataDirectory);
    // The module at this path (without its platform suffix).
    SoundModule(const QString& path, const QString& dataDirectory);
    ~SoundModule() override;
    SoundModule(const SoundModule&) = delete;
    SoundModule& operator=(const SoundModule&) = delete;

    void send(const QString& command) override;

    // The module's commands once loaded, else nullptr.
    MediaCommands* loaded() const { return m_commands.get(); }

private:
    bool load();

    PrivateModule m_module;
    QString m_dataDirectory;
    std::unique_ptr<MediaCommands> m_commands;
};
