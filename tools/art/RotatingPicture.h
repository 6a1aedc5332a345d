#pragma once

#include <QImage>

// The wheel that turns beside the number buttons while a challenge runs: twelve rays, one
// per 30-degree step, and the four suits on a golden ring, on a transparent background.
QImage rotatingPicture();
