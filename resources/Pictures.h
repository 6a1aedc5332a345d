#pragma once

#include <QIcon>
#include <QImage>

// The game's pictures by their numbers in namespace picture (resources/ResourceIds.h).
// A null image for any other number. On a screen of more than one device pixel per pixel
// (devicePixelRatio above 1) the copy drawn at twice the density, which a painter draws at
// the same size as the picture, sharp.
QImage resourcePicture(int id, qreal devicePixelRatio = 1.0);

// The icons of namespace icon, 32 x 32.
QIcon resourceIcon(int id);

// The card picture rule: digit faces (cardFace != 0) show the digit card at every position;
// poker faces show spades, hearts, clubs, diamonds at positions 1 to 4. 0 for value 0.
int cardPictureResource(int cardFace, int position, int value);
