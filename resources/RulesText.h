#pragma once

#include <QString>

// The rules of the game and eight strategies for finding 24, lines ended by "\r\n".
QString rulesText();
