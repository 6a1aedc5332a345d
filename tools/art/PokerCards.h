#pragma once

#include "Suits.h"

#include <QImage>

// The playing card of `suit` with value 1 (ace) to 13 (king).
QImage pokerCard(Suit suit, int value);
