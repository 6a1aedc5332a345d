/*
 * Opens a path and runs every check and the mode change on the opened descriptor, so all of them
 * concern one file. It returns the file's device and inode. fileIdentityAt reads the same pair
 * with lstat, so callers can tell later whether another file has taken the path.
 */
#include "core/sqlite/PrivateFile.h"

#include <QByteArray>
#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr mode_t kPrivate = S_IRUSR | S_IWUSR;

// Closes the descriptor with the object.
class Descriptor {
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor() {
        if (m_fd >= 0) ::close(m_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return m_fd; }

private:
    int m_fd;
};

}  // namespace

std::optional<FileIdentity> openPrivateFile(const QString& path, bool create) {
    const QByteArray native = QFile::encodeName(path);
    // Non-blocking, so that a pipe in the file's place does not wait for a writer.
    const int flags =
        O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK | O_NOCTTY | (create ? O_CREAT : 0);
    // With O_CREAT, a new file gets kPrivate less the umask. The fchmod below sets the exact mode
    // when that differs.
    const Descriptor fd(::open(native.constData(), flags, kPrivate));
    if (fd.get() < 0) return std::nullopt;
    struct stat info {};
    // O_NOFOLLOW already makes open fail on a final symbolic link. fstat describes the very file
    // the descriptor holds.
    if (::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::geteuid() ||
        info.st_nlink != 1)
        return std::nullopt;
    // The mask 07777 includes the setuid, setgid and sticky bits, so any of them set also triggers
    // the fchmod.
    if ((info.st_mode & 07777) != kPrivate && ::fchmod(fd.get(), kPrivate) != 0)
        return std::nullopt;
    return FileIdentity{info.st_dev, info.st_ino};
}

std::optional<FileIdentity> fileIdentityAt(const QString& path) {
    struct stat info {};
    // lstat gives a link's own identity, which never matches the file that was opened through the
    // path.
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0) return std::nullopt;
    return FileIdentity{info.st_dev, info.st_ino};
}
