#include "platform/SingleInstanceLock.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

// A holder writes its process id within moments of creating the file; an empty file younger
// than this may belong to a game that is starting right now.
constexpr qint64 kStartingHolderMs = 2000;

}  // namespace

SingleInstanceLock::SingleInstanceLock(const QString& name)
    : m_lock(std::make_unique<QLockFile>(lockFilePath(name))) {
    // Never stale by age: the game may run for hours. A lock whose process is gone is still
    // recognised as stale and removed.
    m_lock->setStaleLockTime(0);
}

bool SingleInstanceLock::tryAcquire() {
    if (m_lock->isLocked() || m_lock->tryLock(0)) return true;
    if (m_lock->error() != QLockFile::LockFailedError) return true;
    if (!removeAbandonedEmptyLock()) return false;
    return m_lock->tryLock(0) || m_lock->error() != QLockFile::LockFailedError;
}

// A process killed between creating the file and writing its id into it leaves a file that
// names nobody, which QLockFile never calls stale. Its holder kept the file locked with flock
// from the start, so a file nobody locks any more is abandoned.
bool SingleInstanceLock::removeAbandonedEmptyLock() const {
    qint64 pid = 0;
    QString host;
    QString app;
    if (m_lock->getLockInfo(&pid, &host, &app)) return false;
    const QDateTime changed = QFileInfo(m_lock->fileName()).lastModified();
    if (!changed.isValid() || changed.msecsTo(QDateTime::currentDateTime()) < kStartingHolderMs) {
        return false;
    }

    const QByteArray path = QFile::encodeName(m_lock->fileName());
    const int fd = ::open(path.constData(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool removed = ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::unlink(path.constData()) == 0;
    ::close(fd);
    return removed;
}

QString SingleInstanceLock::lockFilePath(const QString& name) {
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return QDir(dir).filePath(name + QStringLiteral(".lock"));
}
