/*
 * Runs a timed round over the shared WayServices state. begin keeps the player's level, clears the
 * challenge fields, shuffles the chosen level's bank into its working lists and starts the
 * TimedRound clock. bookRightAnswer and bookLeavingQuestion feed solved and skipped counts into
 * the round and refresh the count texts. finishRound, reached from saveAtEnd or saveOnLeaving,
 * runs only once: it stops the clock, gives the level back, writes one record to the history and
 * composes m_result. roundEnded announces and shows m_result, so it must follow finishRound.
 */
#include "ui/play/TimedWay.h"

#include "core/game/ChallengeCourse.h"
#include "core/history/HistoryStore.h"
#include "core/history/HumanFigures.h"
#include "core/state/InterfaceLocale.h"
#include "core/store/ProgressStore.h"
#include "resources/Strings.h"
#include "ui/play/PlayTexts.h"
#include "ui/play/TableView.h"

#include <QDateTime>
#include <QStringList>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <random>

namespace {

// Rounds to the nearest millisecond, e.g. 2.3456 s becomes 2346.
std::int64_t milliseconds(double seconds) {
    return static_cast<std::int64_t>(std::llround(seconds * 1000.0));
}

// Reads a stored record back as a score, e.g. peopleMs 2346 gives 2.346 seconds.
TimedRoundScore scoreOf(const TimedRoundRecord& r) {
    TimedRoundScore score;
    score.solved = r.solved;
    score.skipped = r.skipped;
    score.peopleSeconds = static_cast<double>(r.peopleMs) / 1000.0;
    score.used = std::chrono::milliseconds(r.usedMs);
    return score;
}

}  // namespace

QString levelName(int level) {
    const char* names[] = {text::kEasyLevel, text::kMediumLevel, text::kHardLevel};
    // Out-of-range levels clamp, e.g. 5 names the hard level and -1 the easy one.
    return playText(names[std::clamp(level, 0, 2)]);
}

QString paceText(double pace) {
    // A Chinese interface always gets a '.' decimal point; other interfaces get their locale's
    // separator.
    return interfaceIsChinese() ? QString::number(pace, 'f', 2)
                                : interfaceLocale().toString(pace, 'f', 2);
}

// Negative times show as 0:00; 125 seconds gives minutes 2 and seconds "05".
QString roundTimeText(int secondsLeft, bool paused) {
    const int seconds = std::max(0, secondsLeft);
    const QString time =
        QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
    return playText(paused ? text::kTimePausedFormat : text::kTimeLeftFormat).arg(time);
}

TimedWay::TimedWay(const WayServices& services, HistoryStore& history, const MonotonicClock& clock,
                   int level, int minutes)
    : m_game(services),
      m_history(history),
      m_round(clock, std::chrono::minutes(minutes)),
      m_level(level),
      m_minutes(minutes) {}

bool TimedWay::begin() {
    ChallengeState& s = m_game.state;
    TableView& view = m_game.view;
    // Without saved counts the round does not start, and no state has been touched yet.
    const auto saved = savedCountsForRound(m_game);
    if (!saved) return false;
    view.requestRepaint();
    // Kept so that finishRound can put the player's own level back.
    m_keptLevel = s.currentLevel;
    resetChallengeFields(s);
    s.currentLevel = m_level;
    for (int l = 0; l < kLevelCount; ++l) s.currentLeft(l) = (*saved)[static_cast<std::size_t>(l)];
    const auto L = static_cast<std::size_t>(m_level);
    const QuestionList& bank = s.levelMaster[L];
    QuestionList order;
    std::random_device seed;
    // Two 32-bit draws from random_device form one 64-bit seed for the shuffled index order.
    for (const int i :
         timedRoundOrder(static_cast<int>(bank.size()), (std::uint64_t{seed()} << 32) | seed()))
        order.push_back(bank[static_cast<std::size_t>(i)]);
    // The question dealt is taken out of the working list, so none comes twice.
    s.poolList[L] = order;
    s.levelList[L] = std::move(order);
    // The clock starts only once the lists are dealt.
    m_round.start();
    showCounts();
    return true;
}

void TimedWay::showCounts() {
    ChallengeState& s = m_game.state;
    const auto L = static_cast<std::size_t>(m_level);
    // The level's count and percent text slots are reused to show solved and skipped counts.
    s.challengeCountText[L] = playFormat(text::kTimedSolvedFormat, m_round.score().solved);
    s.progressPercentText[L] = playFormat(text::kTimedSkippedFormat, m_round.score().skipped);
}

QString TimedWay::statusText() const {
    return playFormat(text::kTimedStatusFormat, m_minutes);
}

void TimedWay::bookRightAnswer() {
    const std::optional<HumanFigures> people = humanFiguresFor(m_game.state.card);
    // A card with no human figures books a median of 0 seconds.
    m_round.handSolved(people ? people->medianSeconds : 0.0);
}

NextBooking TimedWay::bookLeavingQuestion() {
    ChallengeState& s = m_game.state;
    const auto L = static_cast<std::size_t>(m_level);
    // Read before the practice booking runs.
    const bool lastQuestion = s.levelList[L].empty();
    // Leaving an unsolved question counts as a skip.
    if (!s.questionSolved) m_round.handSkipped();
    NextBooking booking = bookLeavingPracticeQuestion(s);
    // What was skipped never comes back within the round.
    s.skippedList[L].clear();
    if (lastQuestion) {
        s.levelList[L].clear();
        booking.levelFinished = true;
    }
    showCounts();
    booking.counted = true;
    return booking;
}

QString TimedWay::completeText() const {
    return playText(text::kTimedComplete);
}

void TimedWay::finishRound() {
    // saveAtEnd and saveOnLeaving both land here, and only the first call writes.
    if (m_written) return;
    m_written = true;
    ChallengeState& s = m_game.state;
    const TimedRoundScore score = m_round.finish();
    if (m_keptLevel) s.currentLevel = *m_keptLevel;

    TimedRoundRecord round;
    round.profile = s.currentProfile;
    round.level = m_level;
    round.minutes = m_minutes;
    round.solved = score.solved;
    round.skipped = score.skipped;
    round.peopleMs = milliseconds(score.peopleSeconds);
    round.usedMs = score.used.count();
    round.playedMs = QDateTime::currentMSecsSinceEpoch();

    // The best before this round, to tell whether it fell.
    std::optional<TimedRoundScore> best;
    // If several stored bests match this profile, level and length, the last one read wins.
    if (const auto bests = m_history.bestTimedRounds()) {
        for (const TimedRoundRecord& b : *bests)
            if (b.profile == round.profile && b.level == m_level && b.minutes == m_minutes)
                best = scoreOf(b);
    }
    const bool saved = m_history.recordTimedRound(round);
    // The score as the history keeps it, so that it compares with the bests read back later.
    const TimedRoundScore kept = scoreOf(round);
    // A round that failed to save never counts as beaten. Otherwise it is beaten when there was no
    // earlier best or when beatsRound ranks it higher.
    const bool beaten = saved && (!best || beatsRound(kept, *best));
    // The new score is shown as the best when it won or when nothing came before it.
    const TimedRoundScore shownBest = beaten || !best ? kept : *best;

    QStringList lines;
    lines << playText(text::kTimedResultTitleFormat)
                 .arg(playFormat(text::kMinutesFormat, m_minutes), levelName(m_level));
    lines << playFormat(text::kTimedSolvedFormat, score.solved);
    lines << playFormat(text::kTimedSkippedFormat, score.skipped);
    lines << playText(text::kPeoplePaceFormat).arg(paceText(kept.pace()));
    // The best line is left out only when the round was not saved and no earlier best exists.
    if (saved || best)
        lines << playText(text::kPersonalBestFormat)
                     .arg(playFormat(text::kTimedSolvedFormat, shownBest.solved),
                          paceText(shownBest.pace()));
    lines << (!saved   ? playText(text::kRoundNotSaved)
              : beaten ? playText(text::kBestBeaten)
                       : playText(text::kBestNotBeaten));
    m_result = lines.join(QLatin1Char('\n'));
}

bool TimedWay::saveAtEnd() {
    finishRound();
    return true;
}

QString TimedWay::endedText() const {
    return playText(text::kTimedEnded);
}

bool TimedWay::saveOnLeaving() {
    finishRound();
    return true;
}

void TimedWay::roundEnded() {
    m_game.view.announce(m_result);
    m_game.view.showMessage(m_result, MessageKind::Information);
}
