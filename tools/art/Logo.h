#pragma once

#include <QImage>

// The game's logo (280 x 282): a fan of four cards that make 24, the big "24" and the name.
QImage logo();
