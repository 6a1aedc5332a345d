#pragma once

#include <QFont>
#include <QPainterPath>
#include <QRectF>
#include <QString>

// A text's outline whose capital height fills `box` (baseline on its bottom edge), centred
// across it and narrowed when it would be wider, so every rank and numeral of a set stands
// equally tall whatever the font's own metrics at small sizes.
QPainterPath fittedText(const QString& text, const QFont& font, const QRectF& box);

// The bold faces of the card ranks, numerals and the logo (Debian: fonts-dejavu-core).
QFont boldSerif();
QFont boldSans();
