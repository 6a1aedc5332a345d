#pragma once

#include "Suits.h"

class QPainter;

// The framed picture of a jack (11), queen (12) or king (13): a crowned or capped bust in the
// colours of the court, drawn in the top half and turned round into the bottom half.
void drawCourtPanel(QPainter& painter, Suit suit, int value);
