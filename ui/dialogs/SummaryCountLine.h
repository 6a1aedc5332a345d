#pragma once

#include <QString>

struct ChallengeState;

// The line that closes the summary: how many questions the active profile has solved at the
// active level in this challenge, counting a question solved but not yet moved on from. During
// a practice round: what the round solved, not booked, and the level's saved progress.
QString summaryCountLine(const ChallengeState& s);
