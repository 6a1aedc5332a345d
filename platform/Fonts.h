#pragma once

#include <QFont>

// The game's "宋体" at a point size, falling back to the CJK serif fonts that Linux has.
QFont songtiFont(double pointSize);
