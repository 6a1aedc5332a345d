#pragma once

#include "core/game/TablePosition.h"

#include <QString>
#include <QtGlobal>

// Three hints for the table as it stands, each giving away more than the one before: what the
// last step can be, which step to play next, and a whole way to 24. All of it is worked out
// with exact fractions, and when several ways remain the one with the fewest fractions and
// negative results along the way is shown.
struct TableHints {
    bool reachable = false;  // 24 can still be made from the table
    QString lastStep;        // "最后一步可以凑成 3 × 8"
    QString nextStep;        // "下一步：8 - 5 = 3"
    QString solution;        // "(8 - 5) × 8 = 24", in the formula line's style

    // The text of rung 1, 2 or 3; when 24 is out of reach every rung says so.
    QString rungText(int rung) const;
};

// The text every rung shows once the table cannot reach 24 any more, in the context
// "TableHints".
inline constexpr char kNoWayToTwentyFourText[] =
    QT_TRANSLATE_NOOP("TableHints", "这样凑不成 24 了，请撤销或重置");

// Hints for the table, with the operator signs of the division-sign setting (1 for × and ÷).
TableHints findTableHints(const TablePosition& table, int divisionSign);
