#pragma once

#include <QString>

#include <cstddef>

struct mpg123_handle_struct;

// Decodes an MP3 file as it is read: 16-bit signed samples in the machine's byte order,
// channels interleaved, at the file's own rate and channel count. Only one MPEG frame's worth of
// samples is held at a time, so a long piece of music costs no more memory than a short sound.
class Mp3Decoder {
public:
    Mp3Decoder();
    ~Mp3Decoder();
    Mp3Decoder(const Mp3Decoder&) = delete;
    Mp3Decoder& operator=(const Mp3Decoder&) = delete;

    // Opens the file and reads its first frame; false when it is missing or holds no MPEG audio.
    bool open(const QString& path);
    bool isOpen() const { return m_open; }

    int sampleRate() const { return m_rate; }
    int channels() const { return m_channels; }
    // Bytes of one sample on every channel.
    std::size_t frameBytes() const { return static_cast<std::size_t>(m_channels) * 2; }

    // Fills at most `bytes` (rounded down to whole frames) with the next samples and returns how
    // many bytes it wrote; 0 at the end of the file or on a damaged one.
    std::size_t read(char* out, std::size_t bytes);
    // Goes back to the first sample.
    bool rewind();

private:
    void close();

    mpg123_handle_struct* m_handle = nullptr;
    bool m_open = false;
    int m_rate = 0;
    int m_channels = 0;
};
