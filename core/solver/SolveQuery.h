#pragma once

#include "core/solver/Arrangements.h"
#include "core/solver/SolveResult.h"

// Every distinct, simplified expression text worth 24 from four numbers 1 to 13 (in the order
// given: the order decides the order of the lines), and the number of candidates worth 24.
// Numbers outside 1 to 13 throw std::out_of_range.
SolveResult SolveQuery(const Hand& numbers);
SolveResult SolveQuery(int first, int second, int third, int fourth);
