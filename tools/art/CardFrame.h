#pragma once

#include "Suits.h"

#include <QImage>
#include <QString>

class QPainter;

inline constexpr int kCardWidth = 80;
inline constexpr int kCardHeight = 123;

// The window face the pictures were drawn for.
inline const QColor kTableFace(239, 239, 239);

// A white card with its rounded border on a transparent ground, ready for a face.
QImage blankCard();

// The rank and small suit in the top-left corner and, turned round, in the bottom-right one.
void drawCornerIndices(QPainter& painter, const QString& rank, Suit suit);

QString rankText(int value);
