#pragma once

#include "PortraitLooks.h"

class QPainter;

// The sky behind a portrait's bust and its motif, over the whole 162 x 135 frame.
void drawBackdrop(QPainter& painter, const PortraitLook& look);
