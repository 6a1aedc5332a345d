#pragma once

#include "core/solver/Arrangements.h"
#include "core/solver/PlayedSteps.h"

#include <vector>

// Every way to play the hand to exactly 24 in three steps: each pair of operands is taken once
// for '+' and '*' and in both orders for '-' and '/'. Different step lists can describe the
// same expression (two independent steps played in either order are listed once each way is
// possible), so the list holds every expression tree over the cards at least once.
std::vector<PlayedSteps> allSolutionSteps(const Hand& hand);
