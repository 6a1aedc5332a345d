#pragma once

#include <QImage>

class QPainter;

// The game's own icon, a card showing 24 on the green table, drawn into the box (0, 0) to
// (128, 128) of the painter: the one drawing behind every size and the scalable file.
void drawApplicationIcon(QPainter& p);

// The game's icon as a picture of side x side pixels with alpha (32 for the window's icon).
QImage applicationIcon(int side = 32);

// A profile's icon: the face of its portrait in a round badge of the profile's colour.
QImage profileIcon(int profile);
