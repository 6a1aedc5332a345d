#pragma once

#include <QColor>
#include <QPainterPath>
#include <QPointF>

class QPainter;

enum class Suit { Clubs, Spades, Diamonds, Hearts };

// The suit's outline in a box one unit high centred on the origin, point or stem downwards.
QPainterPath suitPath(Suit suit);

bool isRedSuit(Suit suit);
QColor suitColor(Suit suit);

// One pip of the given height centred on `centre`; upside-down pips are turned by 180 degrees.
void drawPip(QPainter& painter, Suit suit, QPointF centre, qreal height, bool upsideDown = false);
