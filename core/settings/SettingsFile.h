#pragma once

#include <QSettings>

#include <memory>

// The game's one settings file: Zorbanix.ini in the user's configuration folder
// (~/.config/Zorbanix/Zorbanix.ini, or below $XDG_CONFIG_HOME). Every setting of the game is
// read and written through it. Settings an earlier version kept in Zorbanix.conf beside it
// are carried over on first use, a value already in Zorbanix.ini winning, and that file is
// removed.
std::unique_ptr<QSettings> openGameSettings();
