/*
 * Checks one played question against the bounds its header declares, so that a row outside them
 * can be left out of every figure.
 */
#include "core/history/HistoryRecord.h"

#include "core/state/Level.h"

#include <algorithm>
#include <cstdlib>

bool isSaneRecord(const HistoryRecord& q) {
    // Only values 1 to 13 pass; a 0 or a 14 in any of the four cards fails the whole record.
    const auto badCard = [](int card) { return card < 1 || card > 13; };
    // All bounds must hold at once; daily is checked only when it is set, so a record without it
    // passes on the other bounds alone.
    return q.profile >= 0 && q.profile < kProfileCount && q.level >= 0 && q.level < kLevelCount &&
           std::none_of(q.cards.begin(), q.cards.end(), badCard) && q.thinkingMs >= 0 &&
           q.thinkingMs <= kMostThinkingMs && q.hintRung >= 0 && q.hintRung <= kHighestHintRung &&
           q.playedAt.isValid() && q.playedAt.toMSecsSinceEpoch() >= 0 &&
           q.playedAt.toMSecsSinceEpoch() <= kLatestPlayedMs &&
           std::abs(q.playedAt.offsetFromUtc()) <= kWidestOffsetSeconds &&
           (!q.daily || (q.daily->day.isValid() && q.daily->day >= kFirstDailyDay &&
                         q.daily->day.year() <= 9999 && q.daily->peopleMedianMs >= 0 &&
                         q.daily->peopleMedianMs <= kMostThinkingMs));
}
