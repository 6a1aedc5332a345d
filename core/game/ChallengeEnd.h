#pragma once

#include "core/state/ChallengeState.h"

// The state parts of ending a challenge. The End handler runs them around its registry
// writes: clearChallengeTable, SaveStatus, bookEndOfChallenge, SaveProfile,
// finishChallengeEnd; a failed write stops it in between.

// Empties label and log, clears cards and the step state, drawOffset 100, no answer, pool
// positions 0, and removes the frame.
void clearChallengeTable(ChallengeState& s);

// allLevelsDone when no flag text of the current profile holds a "1"; a solved question
// still on the table is counted, as Next would.
void bookEndOfChallenge(ChallengeState& s);

// After the progress is saved: questionSolved false, progressSaved true, the full level
// lists back, challengeRunning false, unsolvedCount 0, skipped lists emptied, and the
// settings snapshot for the settings dialog.
void finishChallengeEnd(ChallengeState& s);
