#pragma once

#include "platform/MediaCommands.h"
#include "platform/PrivateModule.h"

#include <QString>

#include <atomic>
#include <memory>
#include <thread>

// The media commands of the sound module, a library of its own that brings SDL_mixer and the
// sound libraries under it. It is loaded ahead by preload, on a thread of its own, or else on
// the first command that can make a sound, so a game that plays nothing need not load it. A
// module that cannot be loaded (missing, of another interface or another Qt build) leaves the
// game silent, as a sound that cannot play does.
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

    // Starts loading the module on a thread of its own: loading its libraries takes a good
    // part of a second, which the first sound would otherwise wait on the interface thread.
    // A command sent meanwhile waits for the load.
    void preload();
    // Whether a load has ended, loaded or not; any thread may ask.
    bool isLoadDone() const { return m_loadDone; }

    // The module's commands once loaded, else nullptr.
    MediaCommands* loaded() const { return m_commands.get(); }

private:
    bool load();

    PrivateModule m_module;
    QString m_dataDirectory;
    std::unique_ptr<MediaCommands> m_commands;
    std::atomic<bool> m_loadDone = false;
    std::thread m_preload;
};
