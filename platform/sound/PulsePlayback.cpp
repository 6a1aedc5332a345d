/*
 * Plays tracks through a PulseAudio server on the library's threaded main loop. start gives each
 * track an id and a Stream entry that waits for the context to be ready; openStream then makes a
 * playback stream whose write callback pulls samples from the track. A track that runs out is
 * drained and then removed by finish; a failed context drops every entry. All work on the context
 * and the map holds Lock, since the callbacks run on the loop's thread.
 */
#include "platform/sound/PulsePlayback.h"

#include <QFileInfo>

#include <pulse/pulseaudio.h>
#include <utility>
#include <vector>

// One track on its way to the server: waiting for the connection (no stream yet), playing, or
// draining its last samples once it has ended.
struct PulsePlayback::Stream {
    PulsePlayback* owner = nullptr;
    // The key of this entry in m_streams, so a callback can remove it by id.
    int id = 0;
    std::unique_ptr<SoundTrack> track;
    pa_stream* stream = nullptr;
    // Set while the server drains the last samples; isPlaying and setRepeat treat such a track as
    // ended, and onWritable writes nothing more.
    pa_operation* drain = nullptr;
};

// Everything that touches the connection or the streams holds the library thread's lock; the
// library's callbacks run with it held already.
class PulsePlayback::Lock {
public:
    explicit Lock(pa_threaded_mainloop* loop) : m_loop(loop) {
        if (m_loop) pa_threaded_mainloop_lock(m_loop);
    }
    ~Lock() {
        if (m_loop) pa_threaded_mainloop_unlock(m_loop);
    }
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;

private:
    pa_threaded_mainloop* m_loop;
};

namespace {

// How far ahead of the speaker the samples are decoded.
constexpr pa_usec_t kAheadUsec = 250 * 1000;

bool hasEnded(pa_context_state_t state) {
    return state == PA_CONTEXT_FAILED || state == PA_CONTEXT_TERMINATED;
}

}  // namespace

PulsePlayback::PulsePlayback() {
    m_loop = pa_threaded_mainloop_new();
    if (m_loop && pa_threaded_mainloop_start(m_loop) < 0) {
        pa_threaded_mainloop_free(m_loop);
        m_loop = nullptr;
    }
}

PulsePlayback::~PulsePlayback() {
    if (!m_loop) return;
    {
        Lock lock(m_loop);
        for (auto& [id, stream] : m_streams) release(*stream);
        m_streams.clear();
        if (m_context) {
            pa_context_set_state_callback(m_context, nullptr, nullptr);
            pa_context_disconnect(m_context);
            pa_context_unref(m_context);
            m_context = nullptr;
        }
    }
    // The loop is stopped only after the lock is released, and the stream and context callbacks
    // were cleared first, so none of them runs against freed entries.
    pa_threaded_mainloop_stop(m_loop);
    pa_threaded_mainloop_free(m_loop);
}

int PulsePlayback::start(std::unique_ptr<SoundTrack> track) {
    // An id is given even to a track that cannot play, so the caller always gets a number to ask
    // about; isPlaying is false for it.
    const int id = ++m_lastId;
    if (!m_loop || !track || !track->isPlayable()) return id;
    Lock lock(m_loop);
    auto stream = std::make_unique<Stream>();
    stream->owner = this;
    stream->id = id;
    stream->track = std::move(track);
    Stream& entry = *m_streams.emplace(id, std::move(stream)).first->second;
    // A context that failed or was terminated is replaced, so a server that comes back is found
    // again on the next start.
    if (!m_context || hasEnded(pa_context_get_state(m_context))) connect();
    if (m_context && pa_context_get_state(m_context) == PA_CONTEXT_READY)
        openStream(entry);
    else if (!m_context)
        finish(id);
    // Otherwise the track waits until the connection is ready or has failed.
    return id;
}

bool PulsePlayback::isPlaying(int id) const {
    Lock lock(m_loop);
    const auto it = m_streams.find(id);
    // A draining track counts as ended even though the server still plays its tail.
    return it != m_streams.end() && !it->second->drain;
}

void PulsePlayback::setRepeat(int id, bool repeat) {
    Lock lock(m_loop);
    if (const auto it = m_streams.find(id); it != m_streams.end() && !it->second->drain)
        it->second->track->setRepeat(repeat);
}

void PulsePlayback::stop(int id) {
    Lock lock(m_loop);
    finish(id);
}

int PulsePlayback::trackCount() const {
    Lock lock(m_loop);
    return static_cast<int>(m_streams.size());
}

bool PulsePlayback::hasFailed() const {
    Lock lock(m_loop);
    return !m_context || hasEnded(pa_context_get_state(m_context));
}

void PulsePlayback::connect() {
    // The old context's callback is removed before it is released, so it cannot fire for a context
    // that is no longer held.
    if (m_context) {
        pa_context_set_state_callback(m_context, nullptr, nullptr);
        pa_context_unref(m_context);
        m_context = nullptr;
    }
    pa_proplist* properties = pa_proplist_new();
    pa_proplist_sets(properties, PA_PROP_MEDIA_ROLE, "game");
    m_context =
        pa_context_new_with_proplist(pa_threaded_mainloop_get_api(m_loop), "Zorbanix", properties);
    pa_proplist_free(properties);
    if (!m_context) return;
    pa_context_set_state_callback(m_context, &PulsePlayback::onContextState, this);
    // Starting a sound server of our own for a game sound is not wanted: no server, no sound.
    if (pa_context_connect(m_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
        pa_context_set_state_callback(m_context, nullptr, nullptr);
        pa_context_unref(m_context);
        m_context = nullptr;
    }
}

void PulsePlayback::onContextState(pa_context* context, void* self) {
    auto* playback = static_cast<PulsePlayback*>(self);
    const pa_context_state_t state = pa_context_get_state(context);
    if (state == PA_CONTEXT_READY) {
        // Opening a stream may drop its track, so the waiting ones are listed first.
        std::vector<int> waiting;
        for (const auto& [id, stream] : playback->m_streams)
            if (!stream->stream) waiting.push_back(id);
        for (const int id : waiting)
            if (const auto it = playback->m_streams.find(id); it != playback->m_streams.end())
                playback->openStream(*it->second);
    } else if (hasEnded(state)) {
        // A lost connection ends every track, waiting or playing; the next start reconnects.
        for (auto& [id, stream] : playback->m_streams) playback->release(*stream);
        playback->m_streams.clear();
    }
}

void PulsePlayback::openStream(Stream& entry) {
    const SoundTrack& track = *entry.track;
    pa_sample_spec spec{};
    spec.format = PA_SAMPLE_S16NE;
    spec.rate = static_cast<uint32_t>(track.sampleRate());
    spec.channels = static_cast<uint8_t>(track.channels());
    const QByteArray name = QFileInfo(track.path()).fileName().toUtf8();
    // A null stream drops the entry at once, which destroys it, so callers must not touch entry
    // after openStream.
    entry.stream = pa_stream_new(m_context, name.constData(), &spec, nullptr);
    if (!entry.stream) {
        m_streams.erase(entry.id);
        return;
    }
    // The entry's address is the callback data; it stays put because each Stream lives in its own
    // unique_ptr.
    pa_stream_set_state_callback(entry.stream, &PulsePlayback::onStreamState, &entry);
    pa_stream_set_write_callback(entry.stream, &PulsePlayback::onWritable, &entry);
    pa_buffer_attr buffer{};
    buffer.maxlength = static_cast<uint32_t>(-1);
    // A target fill of 250 ms: for 44100 Hz stereo 16-bit audio that is 44100 frames/s x 4 bytes x
    // 0.25 s = 44100 bytes. The fields set to -1 are left for the server to choose.
    buffer.tlength = static_cast<uint32_t>(pa_usec_to_bytes(kAheadUsec, &spec));
    buffer.prebuf = static_cast<uint32_t>(-1);
    buffer.minreq = static_cast<uint32_t>(-1);
    buffer.fragsize = static_cast<uint32_t>(-1);
    if (pa_stream_connect_playback(entry.stream, nullptr, &buffer, PA_STREAM_ADJUST_LATENCY,
                                   nullptr, nullptr) < 0)
        finish(entry.id);
}

void PulsePlayback::onStreamState(pa_stream* stream, void* entry) {
    const pa_stream_state_t state = pa_stream_get_state(stream);
    if (state == PA_STREAM_FAILED || state == PA_STREAM_TERMINATED) {
        auto* e = static_cast<Stream*>(entry);
        e->owner->finish(e->id);
    }
}

void PulsePlayback::onWritable(pa_stream* stream, std::size_t bytes, void* entry) {
    auto* e = static_cast<Stream*>(entry);
    if (e->drain) return;
    const std::size_t frame = e->track->frameBytes();
    void* data = nullptr;
    std::size_t size = bytes;
    // The library may offer a size other than the one asked for; it is cut to whole frames, so
    // 1023 bytes of stereo become 1020.
    if (pa_stream_begin_write(stream, &data, &size) < 0 || !data) return;
    size -= size % frame;
    if (size == 0) {
        pa_stream_cancel_write(stream);
        return;
    }
    const std::size_t got = e->track->read(static_cast<char*>(data), size);
    if (got > 0)
        pa_stream_write(stream, data, got, nullptr, 0, PA_SEEK_RELATIVE);
    else
        pa_stream_cancel_write(stream);
    // The track has ended: the server plays what it holds, then the stream goes.
    if (got < size) e->drain = pa_stream_drain(stream, &PulsePlayback::onDrained, entry);
    // If a drain cannot even be started, the track goes now instead of after its tail.
    if (got < size && !e->drain) e->owner->finish(e->id);
}

void PulsePlayback::onDrained(pa_stream*, int, void* entry) {
    auto* e = static_cast<Stream*>(entry);
    // The operation is over; only the stream is left to release.
    pa_operation_unref(e->drain);
    e->drain = nullptr;
    // drain was cleared first, so finish does not cancel an operation that is already over.
    e->owner->finish(e->id);
}

void PulsePlayback::finish(int id) {
    const auto it = m_streams.find(id);
    if (it == m_streams.end()) return;
    std::unique_ptr<Stream> stream = std::move(it->second);
    m_streams.erase(it);
    release(*stream);
}

void PulsePlayback::release(Stream& entry) {
    if (entry.drain) {
        // Cancelling keeps onDrained from firing later with a pointer to a freed entry.
        pa_operation_cancel(entry.drain);
        pa_operation_unref(entry.drain);
        entry.drain = nullptr;
    }
    if (!entry.stream) return;
    // The callbacks are cleared first, so disconnecting cannot call finish on this entry again.
    pa_stream_set_state_callback(entry.stream, nullptr, nullptr);
    pa_stream_set_write_callback(entry.stream, nullptr, nullptr);
    // Only a stream that is creating or ready is disconnected; a failed or terminated one is just
    // unreferenced.
    if (pa_stream_get_state(entry.stream) == PA_STREAM_READY ||
        pa_stream_get_state(entry.stream) == PA_STREAM_CREATING)
        pa_stream_disconnect(entry.stream);
    pa_stream_unref(entry.stream);
    entry.stream = nullptr;
}
