#include "core/history/PracticeSelection.h"

#include "core/history/HistoryFigures.h"
#include "core/history/HistoryRecord.h"
#include "core/history/HistoryRowFilter.h"
#include "core/history/HumanFigures.h"
#include "core/sqlite/SqliteConnection.h"

#include <algorithm>
#include <map>
#include <string>
#include <tuple>
#include <utility>

namespace {

struct Candidate {
    PracticeHand hand;
    std::optional<std::int64_t> medianSolveMs;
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

// The candidates in practice order, at most count of them. A question only left when a
// challenge ended, or a hand people's figures do not know, is not a candidate.
std::vector<PracticeHand> hardest(std::vector<Candidate> questions, int count) {
    std::vector<Candidate> candidates;
    for (Candidate& c : questions) {
        const auto people = humanFiguresFor(c.hand.cards);
        if (!people) continue;
        c.humanMedianSeconds = people->medianSeconds;
        if (c.medianSolveMs) {
            c.hand.everSolved = true;
            const double ownSeconds = static_cast<double>(*c.medianSolveMs) / 1000.0;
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

// Per question of the profile (?1) at the level (?2): its cards and misses, and whether it
// was solved.
constexpr char kQuestions[] =
    "SELECT question, card1, card2, card3, card4, misses, solved FROM play_questions"
    " WHERE profile = ?1 AND level = ?2 AND (solved > 0 OR misses > 0) ORDER BY question";

// The solve times of the same questions, per question in order, read from their index alone.
const std::string kSolveTimes =
    "SELECT question, thinking_ms FROM questions INDEXED BY questions_solved"
    " WHERE profile = ?1 AND level = ?2 AND" +
    rowSql(kOwnSolve, "") + "AND" + rowSql(std::string(kSaneRow) + kLevelRow, "") +
    "ORDER BY question, thinking_ms";

// The median of each question's solve times, in the order of kQuestions.
bool readMedians(SqliteConnection& db, int profile, int level, std::vector<Candidate>& questions) {
    SqliteStatement times = db.prepare(kSolveTimes.c_str());
    times.bind(1, profile).bind(2, level);
    std::vector<std::int64_t> solves;
    auto next = questions.begin();
    std::string current;
    const auto finish = [&] {
        if (solves.empty()) return;
        while (next != questions.end() && next->hand.questionText < current) ++next;
        if (next != questions.end() && next->hand.questionText == current)
            next->medianSolveMs = medianMs(std::move(solves));
        solves.clear();
    };
    while (times.next()) {
        std::string question = times.narrowText(0).value_or(std::string());
        if (question != current) {
            finish();
            current = std::move(question);
        }
        solves.push_back(times.integer(1));
    }
    finish();
    return !times.failed();
}

}  // namespace

std::vector<PracticeHand> practiceHands(const std::vector<HistoryRecord>& rows, int profile,
                                        int count) {
    std::map<std::pair<int, std::string>, std::pair<Candidate, std::vector<std::int64_t>>>
        byQuestion;
    for (const HistoryRecord& q : rows) {
        if (q.profile != profile || q.daily || !isSaneRecord(q)) continue;
        auto& [c, solveTimes] = byQuestion[{q.level, q.questionText}];
        c.hand.level = q.level;
        c.hand.questionText = q.questionText;
        c.hand.cards = q.cards;
        if (isOwnSolve(q))
            solveTimes.push_back(q.thinkingMs);
        else if (q.outcome != QuestionOutcome::Unanswered)
            // Wrong, skipped, or answered only after the whole solution was shown.
            ++c.hand.misses;
    }
    std::vector<Candidate> questions;
    for (auto& [key, entry] : byQuestion) {
        entry.first.medianSolveMs = medianMs(std::move(entry.second));
        questions.push_back(std::move(entry.first));
    }
    return hardest(std::move(questions), count);
}

std::optional<std::vector<PracticeHand>> readPracticeHands(SqliteConnection& db, int profile,
                                                           int level, int count) {
    // One read transaction: the counts and the times come from the same state of the file.
    if (!db.execute("BEGIN")) return std::nullopt;
    SqliteStatement query = db.prepare(kQuestions);
    query.bind(1, profile).bind(2, level);
    std::vector<Candidate> questions;
    bool anySolved = false;
    while (query.next()) {
        Candidate c;
        c.hand.level = level;
        c.hand.questionText = query.narrowText(0).value_or(std::string());
        for (std::size_t k = 0; k < c.hand.cards.size(); ++k)
            c.hand.cards[k] = static_cast<int>(query.integer(1 + static_cast<int>(k)));
        c.hand.misses = static_cast<int>(query.integer(5));
        anySolved = anySolved || query.integer(6) > 0;
        questions.push_back(std::move(c));
    }
    bool read = !query.failed();
    query.reset();
    if (read && anySolved) read = readMedians(db, profile, level, questions);
    db.execute("COMMIT");
    if (!read) return std::nullopt;
    return hardest(std::move(questions), count);
}
