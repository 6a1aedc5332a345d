#pragma once

#include <array>
#include <string>

// The four card values of a question text of the given level, in position order: the level's
// prefix is skipped (2 characters, 3 in level 2 unless the text starts with '9'), then the
// values are read as decimal numbers separated by 'b', each like atol (0 when no digits).
std::array<int, 4> readQuestionValues(const std::string& text, int level);
