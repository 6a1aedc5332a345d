#pragma once

// The hint rung that shows the whole solution. A right answer after it plays on but is not
// booked, and the history does not count it as the player's own solve.
inline constexpr int kWholeSolutionRung = 3;
