#pragma once

#include <QImage>

#include "Suits.h"

// The playing card of `suit` with value 1 (ace) to 13 (king).
QImage pokerCard(Suit suit, int value);
