#pragma once

#include "core/store/SqliteKeyValueStore.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <sys/mount.h>
#include <unistd.h>

// Makes the store's folder refuse every further write while its file stays readable, as a
// full disk does: the folder becomes a tiny filesystem of its own, filled to the last byte.
// Where no filesystem can be mounted (an ordinary user), the folder is made read-only instead,
// which refuses the journal a write needs just the same. Undone with the object.
class FullStoreFolder {
public:
    FullStoreFolder() : m_folder(QFileInfo(SqliteKeyValueStore::filePath()).path()) {
        QFile file(SqliteKeyValueStore::filePath());
        if (!file.open(QIODevice::ReadOnly)) return;
        const QByteArray store = file.readAll();
        file.close();
        const QByteArray folder = QFile::encodeName(m_folder);
        if (::mount("tmpfs", folder.constData(), "tmpfs", 0, "size=256k,mode=0700") == 0) {
            m_mounted = true;
            QFile copy(SqliteKeyValueStore::filePath());
            if (!copy.open(QIODevice::WriteOnly) || copy.write(store) != store.size()) return;
            copy.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
            copy.close();
            fill();
            m_full = true;
        } else if (::geteuid() != 0) {
            m_full = QFile::setPermissions(m_folder, QFile::ReadOwner | QFile::ExeOwner);
        }
    }
    ~FullStoreFolder() {
        if (m_mounted)
            ::umount2(QFile::encodeName(m_folder).constData(), MNT_DETACH);
        else if (m_full)
            QFile::setPermissions(m_folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    FullStoreFolder(const FullStoreFolder&) = delete;
    FullStoreFolder& operator=(const FullStoreFolder&) = delete;

    // False when this system lets the test neither fill nor lock the folder (root without
    // the right to mount).
    bool isFull() const { return m_full; }

private:
    void fill() const {
        QFile filler(QDir(m_folder).filePath(QStringLiteral("filler")));
        if (!filler.open(QIODevice::WriteOnly)) return;
        const QByteArray block(4096, 'x');
        while (filler.write(block) == block.size() && filler.flush()) {
        }
        filler.close();
    }

    QString m_folder;
    bool m_mounted = false;
    bool m_full = false;
};
