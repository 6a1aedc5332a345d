#pragma once

#include <QLockFile>
#include <QString>

#include <memory>

// A named lock, one per user session: the file "<name>.lock" in the user's runtime
// directory. It is held from a successful tryAcquire() until the object is destroyed or the
// process ends; a lock left behind by a process that no longer runs is taken over, also when
// that process died before it could write its id into the file.
class SingleInstanceLock {
public:
    explicit SingleInstanceLock(const QString& name);

    // False when another running process holds the lock. A lock that cannot be created for
    // another reason (no runtime directory, no permission) does not stop the caller: it is
    // reported as acquired.
    bool tryAcquire();

    static QString lockFilePath(const QString& name);

private:
    bool removeAbandonedEmptyLock() const;

    std::unique_ptr<QLockFile> m_lock;
};
