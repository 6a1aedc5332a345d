#pragma once

#include <array>

// Four card values 1..13: a dealt question, a bank entry, a row the solver arranges.
using Hand = std::array<int, 4>;
