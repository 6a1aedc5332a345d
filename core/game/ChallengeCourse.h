#pragma once

// The state parts of a challenge's course, in the order the handlers run them: its start, each
// next question, and its end. The store calls and everything shown stay with the caller.

#include "core/game/Clock.h"
#include "core/state/ChallengeState.h"

// The state parts of starting a challenge, in the order the Start handler runs them; the
// registry calls (LoadProfile, ResetLevel) and everything shown stay with the window.

// Clears what the last challenge left: all challenge counts and the current left copies 0,
// the sign texts, an empty label and cards, drawOffset 10, the skipped lists emptied,
// progressSaved false, challengeRunning true; solvedLog starts with the profile's header
// and an empty line.
void resetChallengeFields(ChallengeState& s);

// progressPercentText of every level from the current profile's left counts.
void formatProgressTexts(ChallengeState& s);

// After ResetLevel restarted the current level: its fixed "0.00" percentage text.
void setRestartPercentText(ChallengeState& s);

// For every level: the pool of the current profile's unsolved questions in level order (an
// empty flag text first becomes the level's N characters "1"), the pool index of every pool
// entry, the pool's size in poolPosX, and the pool as the working list.
void buildPools(ChallengeState& s);

// A practice round instead of the pools: the current level's pool and working list are these
// questions of the level (in this order), the others are left out; practiceRound is set.
void buildPracticePool(ChallengeState& s, const QuestionList& questions);

// challengeCountText of the current level from kStartCountFormat.
void setStartCountText(ChallengeState& s);

// What booking the question that leaves the table changed, for the Next handler to show.
struct NextBooking {
    bool counted = false;        // challengeCountText and progressPercentText of the level changed
    bool levelFinished = false;  // nothing is left to deal: congratulate and stop
};

// The state part of Next up to the deal: clears label and cards (drawOffset back to 10),
// sets an unsolved question aside in skippedList once, counts a solved one (challenge count
// up, left count down, both texts refreshed), and refills an empty working list from the
// skipped questions in the order they were left.
NextBooking bookLeavingQuestion(ChallengeState& s);

// The same for a practice round, which counts what it solved but leaves the level's progress
// alone, and is finished when every question of the round was solved once.
NextBooking bookLeavingPracticeQuestion(ChallengeState& s);

// Deals from the current level's working list: DrawQuestion and the question label; no hint
// shown yet.
void dealQuestion(ChallengeState& s, Clock& clock);

// The step state of a freshly dealt question: all resets, no answer.
void prepareDealtQuestion(ChallengeState& s);

// The state parts of ending a challenge. The End handler runs them around its registry
// writes: clearChallengeTable, SaveStatus, bookEndOfChallenge, SaveProfile,
// finishChallengeEnd; a failed write stops it in between.

// Empties label and log, clears cards and the step state, drawOffset 100, no answer, pool
// positions 0.
void clearChallengeTable(ChallengeState& s);

// allLevelsDone when no flag text of the current profile holds a "1"; a solved question
// still on the table is counted, as Next would.
void bookEndOfChallenge(ChallengeState& s);

// After the progress is saved: questionSolved false, progressSaved true, the full level
// lists back, challengeRunning false, unsolvedCount 0, skipped lists emptied, and the
// settings snapshot for the settings dialog.
void finishChallengeEnd(ChallengeState& s);
