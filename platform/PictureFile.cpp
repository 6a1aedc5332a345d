#include "platform/PictureFile.h"

#include <QFile>
#include <QImageReader>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

long long modifiedNs(const struct stat& info) {
    return static_cast<long long>(info.st_mtim.tv_sec) * 1'000'000'000LL + info.st_mtim.tv_nsec;
}

}  // namespace

const QImage& PictureFile::picture(const QString& path) {
    const QByteArray native = QFile::encodeName(path);
    // Non-blocking, so that a pipe does not wait for a writer; only a plain file is read.
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    struct stat info {};
    if (fd < 0 || ::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        if (fd >= 0) ::close(fd);
        m_read = false;
        m_picture = QImage();
        return m_picture;
    }
    const Stamp stamp{info.st_dev, info.st_ino, info.st_size, modifiedNs(info)};
    if (m_read && path == m_path && stamp == m_stamp) {
        ::close(fd);
        return m_picture;
    }
    QFile file;
    // The file takes the descriptor over and closes it.
    if (file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        QImageReader reader(&file);
        m_picture = reader.read();
    } else {
        ::close(fd);
        m_picture = QImage();
    }
    m_path = path;
    m_stamp = stamp;
    m_read = true;
    return m_picture;
}
