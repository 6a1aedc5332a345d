#pragma once

#include <QString>

#include <functional>
#include <sys/types.h>

// A named lock, one per user session: the file "<name>.lock" in the user's runtime
// directory. Holding the lock is holding flock on the file that the path names; the system
// drops it when the holder's process ends, however it ends, so a lock is never left behind.
// A starter opens the file, locks it, and only then checks that the path still names the
// file it locked; the holder deletes the file only while it holds it. So of any number of
// starters, in any order of their steps, exactly one holds the lock.
// The holder writes its process id into the file, as QLockFile does, for the people and the
// earlier games that read it.
class SingleInstanceLock {
public:
    // The steps of tryAcquire after which another starter's steps may come.
    enum class Step { Opened, Locked };

    explicit SingleInstanceLock(const QString& name);
    ~SingleInstanceLock();
    SingleInstanceLock(const SingleInstanceLock&) = delete;
    SingleInstanceLock& operator=(const SingleInstanceLock&) = delete;

    // False when another running process holds the lock. A lock that cannot be used (no
    // runtime directory, or something other than the user's own readable file in its place)
    // does not stop the caller: it is reported as acquired, and problem() says what is wrong
    // and where.
    bool tryAcquire();
    // Why the lock could not be used; empty when it is held or held by another process.
    QString problem() const { return m_problem; }

    // Called after each step of tryAcquire, so that a test can run other starters between
    // them.
    void setStepHook(std::function<void(Step)> hook) { m_stepHook = std::move(hook); }

    static QString lockFilePath(const QString& name);

private:
    enum class Attempt { Held, HeldByAnother, Replaced, Unusable };
    Attempt attempt();
    void step(Step s) const {
        if (m_stepHook) m_stepHook(s);
    }

    QString m_path;
    int m_fd = -1;
    dev_t m_device = 0;
    ino_t m_inode = 0;
    QString m_problem;
    std::function<void(Step)> m_stepHook;
};
