#include "platform/SingleInstanceLock.h"

#include <QDir>
#include <QStandardPaths>

SingleInstanceLock::SingleInstanceLock(const QString& name)
    : m_lock(std::make_unique<QLockFile>(lockFilePath(name))) {
    // Never stale by age: the game may run for hours. A lock whose process is gone is still
    // recognised as stale and removed.
    m_lock->setStaleLockTime(0);
}

bool SingleInstanceLock::tryAcquire() {
    if (m_lock->isLocked() || m_lock->tryLock(0)) return true;
    return m_lock->error() != QLockFile::LockFailedError;
}

QString SingleInstanceLock::lockFilePath(const QString& name) {
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return QDir(dir).filePath(name + QStringLiteral(".lock"));
}
