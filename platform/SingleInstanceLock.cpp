#include "platform/SingleInstanceLock.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QSysInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Another holder can only make the path name a new file by ending; a few rounds are more
// than any real start needs.
constexpr int kMostAttempts = 100;

QString systemError(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// What is wrong with the thing in the lock's place, in the words of a message.
QString whatIsWrong(const struct stat& info) {
    if (S_ISDIR(info.st_mode)) return QStringLiteral("is a folder");
    if (S_ISLNK(info.st_mode)) return QStringLiteral("is a symbolic link");
    if (S_ISFIFO(info.st_mode)) return QStringLiteral("is a named pipe");
    if (S_ISSOCK(info.st_mode)) return QStringLiteral("is a socket");
    if (!S_ISREG(info.st_mode)) return QStringLiteral("is a device");
    if (info.st_uid != ::geteuid()) return QStringLiteral("belongs to another user");
    return {};
}

}  // namespace

SingleInstanceLock::SingleInstanceLock(const QString& name) : m_path(lockFilePath(name)) {}

SingleInstanceLock::~SingleInstanceLock() {
    if (m_fd < 0) return;
    // Deleted while still held, and only when it is still the file this lock holds: a
    // starter that opened it meanwhile finds the path no longer names it and tries again.
    struct stat info {};
    if (::lstat(QFile::encodeName(m_path).constData(), &info) == 0 && info.st_dev == m_device &&
        info.st_ino == m_inode)
        ::unlink(QFile::encodeName(m_path).constData());
    ::close(m_fd);
}

bool SingleInstanceLock::tryAcquire() {
    if (m_fd >= 0) return true;
    m_problem.clear();
    // Without a runtime folder the path is a bare name, which would lie in the working folder.
    if (QFileInfo(m_path).isRelative()) {
        m_problem = QStringLiteral("there is no runtime folder for the lock %1").arg(m_path);
        return true;
    }
    for (int round = 0; round < kMostAttempts; ++round) {
        switch (attempt()) {
            case Attempt::Held:
                return true;
            case Attempt::HeldByAnother:
                return false;
            case Attempt::Unusable:
                return true;
            case Attempt::Replaced:
                break;
        }
    }
    m_problem = QStringLiteral("the lock %1 changed hands too often to be taken").arg(m_path);
    return true;
}

SingleInstanceLock::Attempt SingleInstanceLock::attempt() {
    const QByteArray path = QFile::encodeName(m_path);
    // Never follows a link, and never waits: a pipe opened for reading and writing does not.
    const int fd =
        ::open(path.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK | O_NOCTTY,
               S_IRUSR | S_IWUSR);
    if (fd < 0) {
        const int error = errno;
        struct stat info {};
        const QString wrong = ::lstat(path.constData(), &info) == 0 ? whatIsWrong(info) : QString();
        m_problem =
            QStringLiteral("the lock %1 ").arg(m_path) +
            (wrong.isEmpty() ? QStringLiteral("cannot be opened: ") + systemError(error) : wrong);
        return Attempt::Unusable;
    }
    struct stat opened {};
    const QString wrong =
        ::fstat(fd, &opened) == 0 ? whatIsWrong(opened) : QStringLiteral("cannot be examined");
    if (!wrong.isEmpty()) {
        m_problem = QStringLiteral("the lock %1 ").arg(m_path) + wrong;
        ::close(fd);
        return Attempt::Unusable;
    }
    step(Step::Opened);

    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK) return Attempt::HeldByAnother;
        m_problem =
            QStringLiteral("the lock %1 cannot be locked: %2").arg(m_path, systemError(error));
        return Attempt::Unusable;
    }
    step(Step::Locked);

    // The file locked must still be the one at the path: a holder that ended may have
    // deleted it, and another starter made a new one, after this one opened it.
    struct stat now {};
    if (::lstat(path.constData(), &now) != 0 || now.st_dev != opened.st_dev ||
        now.st_ino != opened.st_ino) {
        ::close(fd);
        return Attempt::Replaced;
    }
    m_fd = fd;
    m_device = opened.st_dev;
    m_inode = opened.st_ino;
    const QByteArray holder = QByteArray::number(QCoreApplication::applicationPid()) + '\n' +
                              QCoreApplication::applicationName().toUtf8() + '\n' +
                              QSysInfo::machineHostName().toUtf8() + '\n';
    // Only for those who read it: the lock is the flock, whatever the file says.
    if (::ftruncate(fd, 0) == 0) {
        const ssize_t written = ::pwrite(fd, holder.constData(), holder.size(), 0);
        static_cast<void>(written);
    }
    return Attempt::Held;
}

QString SingleInstanceLock::lockFilePath(const QString& name) {
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return QDir(dir).filePath(name + QStringLiteral(".lock"));
}
