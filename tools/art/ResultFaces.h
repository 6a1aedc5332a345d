#pragma once

#include <QImage>

// The pictures beside the formula: a cheering face for a right answer (60 x 37), a sad face
// for a wrong one (49 x 30) and the plain background shown before any answer (70 x 42).
QImage cheeringFace();
QImage sadFace();
QImage neutralPicture();
