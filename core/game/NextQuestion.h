#pragma once

#include "core/game/Clock.h"
#include "core/state/ChallengeState.h"

// What booking the question that leaves the table changed, for the Next handler to show.
struct NextBooking {
    bool counted = false;        // challengeCountText and progressPercentText of the level changed
    bool levelFinished = false;  // nothing is left to deal: congratulate and stop
};

// The state part of Next up to the deal: clears label and cards (drawOffset back to 10),
// sets an unsolved question aside in skippedList once, counts a solved one (challenge count
// up, left count down, both texts refreshed), removes the frame, and refills an empty working
// list from the skipped questions in the order they were left.
NextBooking bookLeavingQuestion(ChallengeState& s);

// Deals from the current level's working list: DrawQuestion and the question label; no hint
// shown yet.
void dealQuestion(ChallengeState& s, Clock& clock);

// The step state of a freshly dealt question: all resets, no answer, no frame.
void prepareDealtQuestion(ChallengeState& s);
