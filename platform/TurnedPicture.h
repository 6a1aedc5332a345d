#pragma once

#include <QImage>
#include <QSize>

// One frame of a turning picture: the picture stretched over a box of the given size and
// turned clockwise by angle degrees about the centre of a box of the picture's own size
// centred in it. The corners outside the turned picture stay transparent. A null picture
// gives an empty (fully transparent) frame.
QImage turnedPicture(const QImage& picture, QSize box, int angle);
