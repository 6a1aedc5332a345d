#pragma once

#include <QImage>
#include <QString>

#include <sys/types.h>

// A picture read from a file that may be replaced while the game runs. It is decoded once and
// again only when the file at the path changes (another file, size or modification time).
// Only a plain file is read: a pipe, a device or a folder in its place gives no picture and
// never makes the caller wait.
class PictureFile {
public:
    // The picture now at the path; a null image when there is none that can be read.
    const QImage& picture(const QString& path);

private:
    struct Stamp {
        dev_t device = 0;
        ino_t inode = 0;
        off_t size = 0;
        long long modifiedNs = 0;
        bool operator==(const Stamp&) const = default;
    };

    QString m_path;
    Stamp m_stamp;
    bool m_read = false;
    QImage m_picture;
};
