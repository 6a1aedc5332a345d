#pragma once

#include <QImage>

// The game's own icon (32 x 32 with alpha): a card showing 24 on the green table.
QImage applicationIcon();

// A profile's icon: the face of its portrait in a round badge of the profile's colour.
QImage profileIcon(int profile);
