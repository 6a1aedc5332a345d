#pragma once

#include <QImage>

// Pictures are drawn in the pixels of their size at the game's normal density. The drawing
// scale multiplies the pixels of the images made: 1 for the pictures themselves, 2 for the
// @2x copies a screen of twice the density shows.
void setDrawingScale(int scale);
int drawingScale();

// A transparent picture of width x height pixels at the normal density, with as many more as
// the drawing scale asks; a painter on it draws in the normal pixels.
QImage newPicture(int width, int height);
