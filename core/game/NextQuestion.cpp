/*
 * Handles the state side of moving to the next question. bookLeavingQuestion books the question
 * that leaves the table, then dealQuestion draws a new one, and prepareDealtQuestion clears the
 * step state for it. A practice round counts solved questions but leaves the left count and the
 * percentage alone. Both kinds of round refill an empty working list from the skipped list.
 */
#include "core/game/NextQuestion.h"

#include "core/game/ChallengeTexts.h"
#include "core/game/QuestionDraw.h"

#include <algorithm>

NextBooking bookLeavingQuestion(ChallengeState& s) {
    const int level = s.currentLevel;
    const auto L = static_cast<std::size_t>(level);
    ProfileProgress& p = s.progress[static_cast<std::size_t>(s.currentProfile)];
    NextBooking booking;

    s.questionLabel.clear();
    s.card = {};
    s.drawOffset = 10;
    QuestionList& skipped = s.skippedList[L];
    // An unsolved question is set aside only once, even if it was skipped before.
    if (!s.questionSolved &&
        std::find(skipped.begin(), skipped.end(), s.questionText) == skipped.end())
        skipped.push_back(s.questionText);
    QuestionList& list = s.levelList[L];
    if (s.practiceRound) {
        // Practice counts what it solved but leaves the level's progress alone, and ends when
        // every question of the round was solved once.
        if (s.questionSolved) {
            p.solvedNow(level) += 1;
            s.challengeCountText[L] = formatChallengeCount(
                challengeCountFormat(s.currentProfile, level), p.solvedNow(level));
            booking.counted = true;
        }
        s.questionSolved = false;
        removeFrameState(s);
        if (list.empty()) {
            list = skipped;
            skipped.clear();
        }
        booking.levelFinished = list.empty();
        return booking;
    }
    // unsolvedCount comes from the level's flag text, which this function leaves unchanged.
    s.unsolvedCount = CountOnes(p.flag(level));
    if (s.questionSolved) {
        p.solvedNow(level) += 1;
        p.left(level) -= 1;
        s.challengeCountText[L] =
            formatChallengeCount(challengeCountFormat(s.currentProfile, level), p.solvedNow(level));
        s.progressPercentText[L] = formatProgressPercent(level, p.left(level));
        booking.counted = true;
    }
    s.questionSolved = false;
    removeFrameState(s);

    // Skipped questions come back only while the flag text still shows unsolved questions. The
    // level ends only when the working list is empty and unsolvedCount is 0.
    if (list.empty() && s.unsolvedCount != 0) {
        list = skipped;
        skipped.clear();
    }
    booking.levelFinished = list.empty() && s.unsolvedCount == 0;
    return booking;
}

void dealQuestion(ChallengeState& s, Clock& clock) {
    DrawQuestion(s, s.currentLevel, clock);
    s.questionLabel = questionLabelFor(s.card);
    s.hintRung = 0;
}

void prepareDealtQuestion(ChallengeState& s) {
    resetStepState(s);
    s.answerState = -1;
    s.noHighlight = true;
}
