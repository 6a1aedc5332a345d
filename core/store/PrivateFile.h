#pragma once

#include <QString>

// A player's files are readable and writable by their user only (mode 0600).

// Creates the file empty and private unless it exists (its folder must); true when it is there
// afterwards. Made private before SQLite first opens it, its journal takes the same rights.
bool createPrivateFile(const QString& path);

// Makes an existing file private again when its mode says otherwise (copied in, or made by an
// older tool); false when it is missing or its mode cannot be changed.
bool makePrivate(const QString& path);
