#pragma once

#include <QStringList>

#include <optional>

// The game's command line: --help and --version answer on standard output, anything else the
// game does not know is a usage error on standard error. The options Qt's application object
// reads itself (-style, -platform, -reverse, ...) pass through to it unchanged.
// Returns the exit code when the program is to end here, nothing when the game is to start.
std::optional<int> answerCommandLine(const QStringList& arguments, const char* version);
