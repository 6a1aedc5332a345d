/*
 * Plays the day's hand as a round of one question. begin finds the hand's cards in the bank and
 * puts that single text in the active level's lists. It fills the leaderboard counts from the
 * saved profile, so progress stays untouched. The results given at construction decide whether a
 * right answer becomes the day's first result or is reported as a replay. markRecord stamps the
 * history's record with the day unless the round is practice.
 */
#include "ui/play/DailyWay.h"

#include "core/bank/QuestionValues.h"
#include "core/daily/DailyStreak.h"
#include "core/daily/DailyTexts.h"
#include "core/game/QuestionDraw.h"
#include "core/store/ProgressStore.h"
#include "resources/Strings.h"
#include "ui/play/PlayTexts.h"
#include "ui/play/TableView.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <memory>

namespace {

// The bank's text of the hand, and its level; nothing when no level holds it.
std::optional<std::pair<std::string, int>> bankQuestionOf(const ChallengeState& s,
                                                          const std::array<int, 4>& cards) {
    // Levels are scanned from 0 up and the first text whose sorted values equal the cards wins.
    // The comparison goes element by element, so a hand is found only if its cards are in
    // ascending order.
    for (int level = 0; level < kLevelCount; ++level)
        for (const std::string& text : s.levelMaster[static_cast<std::size_t>(level)]) {
            std::array<int, 4> values = readQuestionValues(text, level);
            std::sort(values.begin(), values.end());
            if (values == cards) return std::pair{text, level};
        }
    return std::nullopt;
}

}  // namespace

bool DailyWay::begin() {
    ChallengeState& s = m_game.state;
    TableView& view = m_game.view;
    const auto L = static_cast<std::size_t>(s.currentLevel);
    m_hand = dailyHandFor(m_day);
    const auto question = bankQuestionOf(s, m_hand.cards);
    // A rank of 0 or no bank match fails the start before the record is touched.
    if (m_hand.rank == 0 || !question) {
        view.showMessage(playText(text::kNoDailyHand), MessageKind::Information);
        return false;
    }
    m_questionText = question->first;
    m_handLevel = question->second;
    // Read before the reset, so a store failure, already reported by the helper, leaves the record
    // as it was.
    const auto saved = savedCountsForRound(m_game);
    if (!saved) return false;
    view.requestRepaint();
    resetChallengeFields(s);
    for (int l = 0; l < kLevelCount; ++l) s.currentLeft(l) = (*saved)[static_cast<std::size_t>(l)];
    // The active level holds the text even when the hand belongs to another level. deal reads it
    // with m_handLevel.
    s.poolList[L] = s.levelList[L] = QuestionList{m_questionText};
    // The record runs as practice for any day. markRecord sets the history's practice flag back to
    // false for today's hand.
    s.practiceRound = true;
    s.progressPercentText[L] =
        playText(isPractice() ? text::kDailyPracticeProgress : text::kDailyProgress);
    setStartCountText(s);
    return true;
}

QString DailyWay::statusText() const {
    return playText(isPractice() ? text::kDailyPracticeStatusFormat : text::kDailyStatusFormat)
        .arg(dailyDateText(m_day));
}

// The hand in the bank's order of its cards, read as its own level's text.
void DailyWay::deal(ChallengeState& s, Clock& /*clock*/) {
    const auto L = static_cast<std::size_t>(s.currentLevel);
    s.drawOffset += 10;
    s.questionText = m_questionText;
    s.card = readQuestionValues(m_questionText, m_handLevel);
    s.poolPos(s.currentLevel) = 0;
    // With the working list emptied, nothing else can be drawn after this hand.
    s.levelList[L].clear();
    s.questionLabel = questionLabelFor(s.card);
    s.hintRung = 0;
}

std::optional<DailyHandResult> DailyWay::firstResult() const {
    // The first entry for m_day in the given order counts, even if later entries exist.
    const auto found = std::find_if(m_results.begin(), m_results.end(),
                                    [this](const DailyHandResult& r) { return r.day == m_day; });
    if (found == m_results.end()) return std::nullopt;
    return *found;
}

int DailyWay::streakWithToday() const {
    std::vector<DailyDayResult> days = dailyDayResults(m_results);
    // Today is added as a solved day before the streaks are counted.
    days.push_back({m_today, true, 0});
    return dailyStreaks(days, m_today).current;
}

// Today's hand played again: the day's first result stands, with the streak as it is.
QString DailyWay::alreadyPlayedText(const DailyHandResult& first) const {
    // The streak is counted from the stored results alone, because the replay adds nothing.
    const int streak = dailyStreaks(dailyDayResults(m_results), m_today).current;
    return playText(text::kDailyAlreadyPlayedFormat)
        .arg(dailyResultText(first), dailyStreakText(streak));
}

QString DailyWay::rightAnswerNews() const {
    if (isPractice()) return {};
    // A replay reports the earlier result ahead of any solve made now.
    if (const auto first = firstResult()) return alreadyPlayedText(*first);
    if (!m_solvedNow) return {};
    return playText(text::kDailySolvedFormat).arg(dailyStreakText(streakWithToday()));
}

void DailyWay::markRecord(HistoryRecord& record) const {
    record.level = m_handLevel;
    if (isPractice()) return;
    record.practice = false;
    // Median seconds become whole milliseconds, for example 12.3456 s gives llround(12345.6) =
    // 12346.
    record.daily = DailyMark{m_day, std::llround(m_hand.peopleMedianSeconds * 1000.0)};
}

// The round has one hand: whatever became of it, nothing is left to deal.
NextBooking DailyWay::bookLeavingQuestion() {
    ChallengeState& s = m_game.state;
    const auto L = static_cast<std::size_t>(s.currentLevel);
    // The practice booking is kept, but both lists are emptied and the level is forced finished.
    NextBooking booking = bookLeavingPracticeQuestion(s);
    s.levelList[L].clear();
    s.skippedList[L].clear();
    booking.levelFinished = true;
    return booking;
}

QString DailyWay::completeText() const {
    if (isPractice()) return playText(text::kDailyPracticeComplete);
    if (const auto first = firstResult()) return alreadyPlayedText(*first);
    if (!m_solvedNow) return playText(text::kDailyNotSolvedComplete);
    return playText(text::kDailySolvedComplete).arg(dailyStreakText(streakWithToday()));
}

QString DailyWay::endedText() const {
    return playText(isPractice() ? text::kPracticeEnded : text::kDailyEnded);
}
