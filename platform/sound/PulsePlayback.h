#pragma once

#include "platform/sound/SoundOutput.h"

#include <map>
#include <memory>

struct pa_context;
struct pa_operation;
struct pa_stream;
struct pa_threaded_mainloop;

// Plays tracks through the PulseAudio client library, which both PulseAudio and PipeWire's
// pulse server answer. A thread of the library's own connects to the server and asks each
// track for samples as the server needs them, a quarter of a second ahead, so nothing here
// waits for the server. Without a server, or when it goes away, the tracks are dropped
// silently; the next start tries to connect again.
class PulsePlayback : public SoundOutput {
public:
    PulsePlayback();
    ~PulsePlayback() override;
    PulsePlayback(const PulsePlayback&) = delete;
    PulsePlayback& operator=(const PulsePlayback&) = delete;

    int start(std::unique_ptr<SoundTrack> track) override;
    bool isPlaying(int id) const override;
    void setRepeat(int id, bool repeat) override;
    void stop(int id) override;

    // Tracks held, waiting for the server or playing.
    int trackCount() const;
    // Whether the last attempt to reach the server has failed (or could not be made).
    bool hasFailed() const;

private:
    struct Stream;
    class Lock;

    void connect();
    void openStream(Stream& stream);
    void finish(int id);
    void release(Stream& stream);

    static void onContextState(pa_context* context, void* self);
    static void onStreamState(pa_stream* stream, void* entry);
    static void onWritable(pa_stream* stream, std::size_t bytes, void* entry);
    static void onDrained(pa_stream* stream, int success, void* entry);

    pa_threaded_mainloop* m_loop = nullptr;
    pa_context* m_context = nullptr;
    std::map<int, std::unique_ptr<Stream>> m_streams;
    int m_lastId = 0;
};
