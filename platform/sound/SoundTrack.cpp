/*
 * Decodes a track's file into whole frames on request, going back to the file's start while the
 * track repeats.
 */
#include "platform/sound/SoundTrack.h"

SoundTrack::SoundTrack(const QString& path, bool repeat) : m_path(path), m_repeat(repeat) {
    m_decoder.open(path);
}

std::size_t SoundTrack::read(char* out, std::size_t bytes) {
    if (!isPlayable()) return 0;
    // Rounding the request down to whole frames keeps a frame from being split across calls: with
    // frames of 4 bytes, a request for 1030 bytes becomes 1028.
    bytes -= bytes % frameBytes();
    std::size_t total = 0;
    bool restarted = false;
    while (total < bytes) {
        const std::size_t done = m_decoder.read(out + total, bytes - total);
        total += done;
        if (done > 0) {
            restarted = false;
            continue;
        }
        // At the end: start again when repeating, unless the start itself gave nothing.
        if (!m_repeat || restarted || !m_decoder.rewind()) break;
        restarted = true;
    }
    return total;
}
