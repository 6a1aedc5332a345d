#pragma once

#include <QString>

#include <optional>
#include <sys/types.h>

// A player's files are readable and writable by their user only (mode 0600).

// Which file a path named when it was opened: another file at the same path later is a
// different file.
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    bool operator==(const FileIdentity&) const = default;
};

// Opens the player's file at path without following a symbolic link and makes it private on
// the opened descriptor. With create, a missing file is made empty and private (its folder
// must exist); made private before SQLite first opens it, its journal takes the same rights.
// Nothing is returned for anything the game must not touch as its own: a link, a folder, a
// pipe or device, a file of another user, a file with a second name (hard link), or a file
// that cannot be opened.
std::optional<FileIdentity> openPrivateFile(const QString& path, bool create);

// The identity of the file now at path, not following a link; nothing when there is none.
std::optional<FileIdentity> fileIdentityAt(const QString& path);
