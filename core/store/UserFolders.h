#pragma once

#include <QString>

// The folders of the player's own files, by the XDG base directory rules: a folder named by
// an XDG variable counts only when it is an absolute path.

// Where the progress store and the history live: Zorbanix in $XDG_DATA_HOME, else in
// $HOME/.local/share. Empty when neither variable names an absolute folder; the game then
// has no place of its own and never falls back to the root folder.
QString gameDataFolder();

// The folder for messages: gameDataFolder(), or how it would be named when it has no place.
QString gameDataFolderName();

// Makes gameDataFolder() when it is missing; true when the game can then create files in it.
// A home folder that is not there is not made: only the folders below it are the game's.
bool prepareGameDataFolder();

// Removes XDG_DATA_HOME, XDG_CONFIG_HOME, XDG_CACHE_HOME and XDG_RUNTIME_DIR from the
// environment when they do not name an absolute path, so that Qt's own lookups (the settings
// file, the runtime folder) use their defaults as the rules say. For the start of main(),
// before any other thread runs.
void ignoreRelativeXdgFolders();
