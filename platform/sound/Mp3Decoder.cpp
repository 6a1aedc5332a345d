#include "platform/sound/Mp3Decoder.h"

#include <QFile>

#include <mpg123.h>
#include <mutex>

namespace {

void initialiseLibrary() {
    static std::once_flag once;
    std::call_once(once, [] { mpg123_init(); });
}

}  // namespace

Mp3Decoder::Mp3Decoder() {
    initialiseLibrary();
    m_handle = mpg123_new(nullptr, nullptr);
    // A file that is not MP3 is simply not played; the library need not say why on stderr.
    if (m_handle) mpg123_param(m_handle, MPG123_ADD_FLAGS, MPG123_QUIET, 0.0);
}

Mp3Decoder::~Mp3Decoder() {
    close();
    if (m_handle) mpg123_delete(m_handle);
}

bool Mp3Decoder::open(const QString& path) {
    close();
    if (!m_handle) return false;
    // The last file's fixed format must not bend this one to its rate.
    mpg123_format_all(m_handle);
    if (mpg123_open(m_handle, QFile::encodeName(path).constData()) != MPG123_OK) return false;
    long rate = 0;
    int channels = 0;
    int encoding = 0;
    if (mpg123_getformat(m_handle, &rate, &channels, &encoding) != MPG123_OK || rate <= 0 ||
        channels < 1 || channels > 2) {
        mpg123_close(m_handle);
        return false;
    }
    // One fixed output format for the whole file, so the output never has to change mid-stream.
    mpg123_format_none(m_handle);
    mpg123_format(m_handle, rate, channels, MPG123_ENC_SIGNED_16);
    m_rate = static_cast<int>(rate);
    m_channels = channels;
    m_open = true;
    return true;
}

void Mp3Decoder::close() {
    if (m_open) mpg123_close(m_handle);
    m_open = false;
    m_rate = 0;
    m_channels = 0;
}

std::size_t Mp3Decoder::read(char* out, std::size_t bytes) {
    if (!m_open) return 0;
    bytes -= bytes % frameBytes();
    std::size_t total = 0;
    while (total < bytes) {
        std::size_t done = 0;
        const int result = mpg123_read(m_handle, reinterpret_cast<unsigned char*>(out + total),
                                       bytes - total, &done);
        total += done;
        // A new format at the start is the one fixed above; anything else ends the file.
        if (result == MPG123_NEW_FORMAT) continue;
        if (result != MPG123_OK || done == 0) break;
    }
    return total - total % frameBytes();
}

bool Mp3Decoder::rewind() {
    return m_open && mpg123_seek(m_handle, 0, SEEK_SET) >= 0;
}
