#include "core/history/PracticeSelection.h"

#include "core/history/HistoryBounds.h"
#include "core/history/HumanFigures.h"
#include "core/history/MedianTime.h"

#include <algorithm>
#include <map>
#include <tuple>
#include <utility>

namespace {

struct Candidate {
    PracticeHand hand;
    std::vector<std::int64_t> solveTimes;
    double humanMedianSeconds = 0.0;
};

// Whether a comes before b in the practice order.
bool harder(const Candidate& a, const Candidate& b) {
    const PracticeHand& x = a.hand;
    const PracticeHand& y = b.hand;
    if (x.everSolved != y.everSolved) return !x.everSolved;
    if (!x.everSolved) {
        if (x.misses != y.misses) return x.misses > y.misses;
        if (a.humanMedianSeconds != b.humanMedianSeconds)
            return a.humanMedianSeconds < b.humanMedianSeconds;
    } else {
        if (x.timeRatio != y.timeRatio) return x.timeRatio > y.timeRatio;
        if (x.misses != y.misses) return x.misses > y.misses;
    }
    return std::tie(x.level, x.questionText) < std::tie(y.level, y.questionText);
}

}  // namespace

std::vector<PracticeHand> practiceHands(const std::vector<HistoryRecord>& rows, int profile,
                                        int count) {
    std::map<std::pair<int, std::string>, Candidate> byQuestion;
    for (const HistoryRecord& q : rows) {
        if (q.profile != profile || !isSaneRecord(q)) continue;
        Candidate& c = byQuestion[{q.level, q.questionText}];
        c.hand.level = q.level;
        c.hand.questionText = q.questionText;
        c.hand.cards = q.cards;
        if (isOwnSolve(q)) {
            c.hand.everSolved = true;
            c.solveTimes.push_back(q.thinkingMs);
        } else if (q.outcome != QuestionOutcome::Unanswered) {
            // Wrong, skipped, or answered only after the whole solution was shown.
            ++c.hand.misses;
        }
    }

    std::vector<Candidate> candidates;
    for (auto& [key, c] : byQuestion) {
        const auto people = humanFiguresFor(c.hand.cards);
        if (!people) continue;
        c.humanMedianSeconds = people->medianSeconds;
        if (c.hand.everSolved) {
            const double ownSeconds = static_cast<double>(*medianMs(c.solveTimes)) / 1000.0;
            c.hand.timeRatio = ownSeconds / people->medianSeconds;
        } else if (c.hand.misses == 0) {
            continue;
        }
        candidates.push_back(std::move(c));
    }
    std::sort(candidates.begin(), candidates.end(), harder);

    std::vector<PracticeHand> chosen;
    for (Candidate& c : candidates) {
        if (static_cast<int>(chosen.size()) >= count) break;
        chosen.push_back(std::move(c.hand));
    }
    return chosen;
}
