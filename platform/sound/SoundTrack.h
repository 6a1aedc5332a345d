#pragma once

#include "platform/sound/Mp3Decoder.h"

#include <QString>

#include <atomic>
#include <cstddef>

// The samples one device plays: its file decoded from the start, once or over and over.
class SoundTrack {
public:
    // A track that has nothing to play when the file cannot be decoded (see isPlayable()).
    explicit SoundTrack(const QString& path, bool repeat = false);

    bool isPlayable() const { return m_decoder.isOpen(); }
    const QString& path() const { return m_path; }
    int sampleRate() const { return m_decoder.sampleRate(); }
    int channels() const { return m_decoder.channels(); }
    std::size_t frameBytes() const { return m_decoder.frameBytes(); }

    // Whether the end of the file leads back to its start. It may change while the track plays.
    bool repeats() const { return m_repeat; }
    void setRepeat(bool repeat) { m_repeat = repeat; }

    // Fills at most `bytes` (whole frames) with the next samples and returns how many bytes it
    // wrote. Less than asked means the track has ended: it never does while it repeats, unless
    // the file holds no samples at all.
    std::size_t read(char* out, std::size_t bytes);

private:
    QString m_path;
    Mp3Decoder m_decoder;
    std::atomic<bool> m_repeat;
};
