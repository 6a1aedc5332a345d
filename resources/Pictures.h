#pragma once

#include <QIcon>
#include <QImage>

// The game's pictures by their numbers in namespace picture (resources/ResourceIds.h).
// A null image for any other number.
QImage resourcePicture(int id);

// The icons of namespace icon, 32 x 32.
QIcon resourceIcon(int id);

// The card picture rule: digit faces (cardFace != 0) show the digit card at every position;
// poker faces show spades, hearts, clubs, diamonds at positions 1 to 4. 0 for value 0.
int cardPictureResource(int cardFace, int position, int value);
