#pragma once

#include <QFont>

// The font of the game's fixed texts (the table, the rules, the summary) at the game's point
// size, in the interface's language: "宋体" for Chinese; for a language in Latin letters, a
// proportional Latin face a tenth smaller, since Latin letters stand taller than Han characters
// of the same size.
QFont gameFont(double pointSize);
