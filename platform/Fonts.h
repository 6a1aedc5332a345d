#pragma once

#include <QFont>

// The game's "宋体" at a point size, falling back to the CJK serif fonts that Linux has.
QFont songtiFont(double pointSize);

// A proportional Latin face at a point size, for the game's texts in a language written in
// Latin letters; its CJK characters fall back to "宋体" as above.
QFont latinFont(double pointSize);
