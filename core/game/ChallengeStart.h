#pragma once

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
