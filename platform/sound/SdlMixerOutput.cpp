#include "platform/sound/SdlMixerOutput.h"

#include "platform/sound/PulseNoAutospawn.h"

#include <QFile>
#include <QTemporaryDir>

#include <SDL.h>
#include <SDL_mixer.h>
#include <alsa/asoundlib.h>
#include <array>
#include <atomic>
#include <optional>
#include <utility>

namespace {

constexpr int kChannels = 8;

// How many times each channel and the music have ended. SDL_mixer tells of an end through
// plain functions without a context, from its own thread, so the counts are process-wide like
// SDL_mixer itself. A sound plays while the count of its place is what it was at its start.
struct MixerEnds {
    std::array<std::atomic<unsigned>, kChannels> channel{};
    std::atomic<unsigned> music{0};
};
MixerEnds g_ends;

void SDLCALL onChannelEnd(int channel) {
    if (channel >= 0 && channel < kChannels)
        g_ends.channel[static_cast<std::size_t>(channel)].fetch_add(1);
}

// The ALSA library writes every failure to find a sound card to the standard error; the game
// stays silent about sounds it cannot play.
void quietAlsa(const char*, int, const char*, int, const char*, ...) {}

void SDLCALL onMusicEnd() {
    g_ends.music.fetch_add(1);
}

// SDL_mixer's count of plays: -1 loops (65535 times), 1 plays once.
int playCount(bool repeat) {
    return repeat ? -1 : 1;
}

}  // namespace

struct SdlMixerOutput::Playing {
    enum Kind { Starting, Effect, Music, Ended };

    QString path;
    bool repeat = false;  // the output's thread's own
    std::atomic<int> kind{Starting};
    std::atomic<int> channel{-1};
    std::atomic<unsigned> endsAtStart{0};
};

// What only the output's thread touches: SDL, the device and the sounds loaded into it.
struct SdlMixerOutput::Mixer {
    std::atomic<bool> open{false};
    std::optional<QTemporaryDir> pulseConfig;
    std::optional<QByteArray> callersPulseConfig;
    bool hadPulseConfig = false;
    std::array<Mix_Chunk*, kChannels> chunks{};
    std::array<std::shared_ptr<Playing>, kChannels> owners;
    Mix_Music* music = nullptr;
    std::shared_ptr<Playing> musicOwner;

    // Ends SDL and gives the environment back as the caller had it.
    void shutDown() {
        close();
        SDL_Quit();
        if (pulseConfig) {
            if (hadPulseConfig)
                qputenv("PULSE_CLIENTCONFIG", *callersPulseConfig);
            else
                qunsetenv("PULSE_CLIENTCONFIG");
        }
    }

    bool ensureOpen() {
        if (open && !deviceLost()) return true;
        close();
        if (!pulseConfig) {
            hadPulseConfig = qEnvironmentVariableIsSet("PULSE_CLIENTCONFIG");
            callersPulseConfig = qgetenv("PULSE_CLIENTCONFIG");
            pulseConfig.emplace();
            if (pulseConfig->isValid()) keepPulseFromSpawningServer(pulseConfig->path());
        }
        snd_lib_error_set_handler(quietAlsa);
        // SDL is to leave the game's signals alone.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Zorbanix");
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
        if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 2048) != 0) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return false;
        }
        Mix_Init(MIX_INIT_MP3);
        Mix_AllocateChannels(kChannels);
        Mix_ChannelFinished(onChannelEnd);
        Mix_HookMusicFinished(onMusicEnd);
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        open = true;
        return true;
    }

    // Whether SDL has given the open device up (a sound server that went away).
    static bool deviceLost() {
        bool lost = false;
        SDL_Event event;
        while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_AUDIODEVICEREMOVED,
                              SDL_AUDIODEVICEREMOVED) > 0)
            lost |= event.adevice.iscapture == 0;
        // Nothing else of SDL's events is read; they are not to pile up.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        return lost;
    }

    void close() {
        if (!open) return;
        releaseMusic();
        for (int c = 0; c < kChannels; ++c) releaseChannel(c);
        Mix_ChannelFinished(nullptr);
        Mix_HookMusicFinished(nullptr);
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        open = false;
    }

    void releaseMusic() {
        if (!music) return;
        Mix_HaltMusic();
        Mix_FreeMusic(music);
        music = nullptr;
        if (musicOwner) musicOwner->kind = Playing::Ended;
        musicOwner.reset();
    }

    void releaseChannel(int c) {
        const auto i = static_cast<std::size_t>(c);
        if (!chunks[i]) return;
        Mix_HaltChannel(c);
        Mix_FreeChunk(chunks[i]);
        chunks[i] = nullptr;
        if (owners[i]) owners[i]->kind = Playing::Ended;
        owners[i].reset();
    }

    void start(const std::shared_ptr<Playing>& p) {
        if (!ensureOpen()) {
            p->kind = Playing::Ended;
            return;
        }
        if (p->repeat)
            startMusic(p);
        else
            startEffect(p);
    }

    void startMusic(const std::shared_ptr<Playing>& p) {
        Mix_Music* loaded = Mix_LoadMUS(QFile::encodeName(p->path).constData());
        if (!loaded) {
            p->kind = Playing::Ended;
            return;
        }
        releaseMusic();
        music = loaded;
        musicOwner = p;
        p->endsAtStart = g_ends.music.load();
        p->kind = Playing::Music;
        if (Mix_PlayMusic(music, playCount(p->repeat)) != 0) releaseMusic();
    }

    void startEffect(const std::shared_ptr<Playing>& p) {
        Mix_Chunk* chunk = Mix_LoadWAV(QFile::encodeName(p->path).constData());
        int c = 0;
        while (c < kChannels && owners[static_cast<std::size_t>(c)] && Mix_Playing(c)) ++c;
        if (!chunk || c == kChannels) {
            if (chunk) Mix_FreeChunk(chunk);
            p->kind = Playing::Ended;
            return;
        }
        releaseChannel(c);
        chunks[static_cast<std::size_t>(c)] = chunk;
        owners[static_cast<std::size_t>(c)] = p;
        play(p, c, 0);
    }

    void play(const std::shared_ptr<Playing>& p, int c, int loops) {
        p->channel = c;
        p->endsAtStart = g_ends.channel[static_cast<std::size_t>(c)].load();
        p->kind = Playing::Effect;
        if (Mix_PlayChannel(c, chunks[static_cast<std::size_t>(c)], loops) < 0) releaseChannel(c);
    }

    void setRepeat(const std::shared_ptr<Playing>& p, bool repeat) {
        if (p->repeat == repeat) return;
        p->repeat = repeat;
        // How often a sound plays is fixed when it starts. The music goes on from where it
        // stands (a music started anew while one plays ends nothing); an effect starts again.
        if (p == musicOwner) {
            const double at = Mix_GetMusicPosition(music);
            if (Mix_PlayingMusic())
                Mix_FadeInMusicPos(music, playCount(repeat), 0, at > 0 ? at : 0);
            return;
        }
        const int c = p->channel;
        if (c < 0 || owners[static_cast<std::size_t>(c)] != p || !Mix_Playing(c)) return;
        Mix_HaltChannel(c);
        play(p, c, repeat ? -1 : 0);
    }

    void stop(const std::shared_ptr<Playing>& p) {
        if (p == musicOwner)
            releaseMusic();
        else if (const int c = p->channel; c >= 0 && owners[static_cast<std::size_t>(c)] == p)
            releaseChannel(c);
        p->kind = Playing::Ended;
    }
};

SdlMixerOutput::SdlMixerOutput()
    : m_mixer(std::make_unique<Mixer>()), m_thread([this] { serve(); }) {}

SdlMixerOutput::~SdlMixerOutput() {
    {
        const std::lock_guard lock(m_mutex);
        m_quit = true;
    }
    m_wake.notify_one();
    m_thread.join();
}

int SdlMixerOutput::start(const QString& path, bool repeat) {
    auto playing = std::make_shared<Playing>();
    playing->path = path;
    playing->repeat = repeat;
    m_playings[++m_lastId] = playing;
    post([this, playing] { m_mixer->start(playing); });
    return m_lastId;
}

bool SdlMixerOutput::isPlaying(int id) const {
    const auto it = m_playings.find(id);
    if (it == m_playings.end()) return false;
    const Playing& p = *it->second;
    switch (p.kind.load()) {
        case Playing::Starting:
            return true;
        case Playing::Effect:
            return g_ends.channel[static_cast<std::size_t>(p.channel.load())].load() ==
                   p.endsAtStart.load();
        case Playing::Music:
            return g_ends.music.load() == p.endsAtStart.load();
        default:
            return false;
    }
}

void SdlMixerOutput::setRepeat(int id, bool repeat) {
    const auto it = m_playings.find(id);
    if (it == m_playings.end()) return;
    post([this, playing = it->second, repeat] { m_mixer->setRepeat(playing, repeat); });
}

void SdlMixerOutput::stop(int id) {
    const auto it = m_playings.find(id);
    if (it == m_playings.end()) return;
    post([this, playing = it->second] { m_mixer->stop(playing); });
    m_playings.erase(it);
}

void SdlMixerOutput::finishRequests() {
    std::unique_lock lock(m_mutex);
    m_done.wait(lock, [this] { return m_requests.empty() && !m_busy; });
}

bool SdlMixerOutput::isDeviceOpen() const {
    return m_mixer->open;
}

void SdlMixerOutput::post(std::function<void()> request) {
    {
        const std::lock_guard lock(m_mutex);
        m_requests.push_back(std::move(request));
    }
    m_wake.notify_one();
}

void SdlMixerOutput::serve() {
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_quit || !m_requests.empty(); });
        if (m_requests.empty()) break;
        std::function<void()> request = std::move(m_requests.front());
        m_requests.pop_front();
        m_busy = true;
        lock.unlock();
        request();
        lock.lock();
        m_busy = false;
        if (m_requests.empty()) m_done.notify_all();
    }
    lock.unlock();
    m_mixer->shutDown();
}
