#pragma once

#include <QImage>

// The digit card showing `value` (1 to 13): a coloured card with the numeral large in a
// medallion and small in two corners.
QImage digitCard(int value);
