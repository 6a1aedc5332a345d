#pragma once

#include <QIcon>
#include <QImage>

// The game's pictures by their resource numbers: cards 143-194, digit cards 280-292,
// portraits 258-266, result pictures 272-274, logo 278. A null image for any other number.
QImage resourcePicture(int id);

// Icons 225 (the game's) and 226-234 (the profiles'), 32 x 32.
QIcon resourceIcon(int id);

// The card picture rule: digit faces (cardFace != 0) show 279 + value at every position;
// poker faces show spades, hearts, clubs, diamonds at positions 1 to 4. 0 for value 0.
int cardPictureResource(int cardFace, int position, int value);
