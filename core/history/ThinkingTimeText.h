#pragma once

#include <QString>

#include <array>
#include <chrono>

// The status line after a right answer: the player's time beside the people's median for
// the hand, e.g. "用时 12.4 秒（玩家中位数 41.0 秒）"; only "用时 12.4 秒" for a hand
// without figures.
QString thinkingTimeText(std::chrono::milliseconds thinkingTime, const std::array<int, 4>& cards);
