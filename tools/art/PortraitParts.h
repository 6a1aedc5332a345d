#pragma once

#include "PortraitLooks.h"

#include <QPointF>

class QPainter;

// The bust's geometry on the 162 x 135 frame.
inline const QPointF kHeadCentre(81, 60);
inline constexpr double kHeadRadiusX = 23;
inline constexpr double kHeadRadiusY = 28;

// Drawn in this order: hair behind the head, body, head and face, hair in front, headwear.
void drawHairBehind(QPainter& painter, const PortraitLook& look);
void drawBody(QPainter& painter, const PortraitLook& look);
void drawHead(QPainter& painter, const PortraitLook& look);
void drawHairInFront(QPainter& painter, const PortraitLook& look);
void drawHeadwear(QPainter& painter, const PortraitLook& look);
