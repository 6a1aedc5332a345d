#pragma once

#include <QColor>
#include <QImage>
#include <QRectF>

inline constexpr int kProfileCount = 9;
inline constexpr int kPortraitWidth = 162;
inline constexpr int kPortraitHeight = 135;

// The portrait of profile 0 to 8: 162 x 135, or that many times `scale` for sharper cut-outs.
QImage portrait(int profile, int scale = 1);

// The profile's own colour, for the rim of its icon.
QColor profileColour(int profile);

// Where the face sits in a portrait of scale 1, for cutting out the icon.
QRectF portraitFaceBox();
