#pragma once

#include "core/solver/Arrangements.h"
#include "core/solver/SolveResult.h"

// The query done the long way: every candidate is written out as a text and evaluated by
// parsing it, the distinct list is searched linearly. Slow, but plainly the rule itself; the
// fast solver must match it byte for byte.
SolveResult solveQueryReference(const Hand& numbers);
