#pragma once

#include "platform/sound/SoundOutput.h"

#include <QByteArray>

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

// Plays sound files through SDL_mixer, on whatever output SDL finds: PipeWire, PulseAudio or
// ALSA. A sound that repeats is played as the music, streamed from its file and looping without
// a gap; the others are effects, decoded whole when they start, and any number of them mix over
// the music. A new music takes the place of the one before.
//
// Every SDL call is made on a thread of the output's own, in the order of the requests, so the
// caller never waits for a sound device, a sound server or a decoder. The device is opened for
// the first sound; without one the sound is dropped without a word, and the next sound tries
// again. A device that goes away (a sound server that ends) is given up and opened afresh for
// the next sound. SDL_mixer is one per process: so is this output.
class SdlMixerOutput : public SoundOutput {
public:
    SdlMixerOutput();
    // Stops every sound and closes the device.
    ~SdlMixerOutput() override;
    SdlMixerOutput(const SdlMixerOutput&) = delete;
    SdlMixerOutput& operator=(const SdlMixerOutput&) = delete;

    int start(const QString& path, bool repeat) override;
    bool isPlaying(int id) const override;
    void setRepeat(int id, bool repeat) override;
    void stop(int id) override;

    // Waits until every request made so far has been carried out.
    void finishRequests();
    // Whether the device was open after the last request that needed it.
    bool isDeviceOpen() const;

private:
    struct Playing;
    struct Mixer;

    void post(std::function<void()> request);
    void serve();

    std::map<int, std::shared_ptr<Playing>> m_playings;
    int m_lastId = 0;
    std::unique_ptr<Mixer> m_mixer;  // used on the output's thread only

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_done;
    std::deque<std::function<void()>> m_requests;
    bool m_busy = false;
    bool m_quit = false;
    std::thread m_thread;
};
