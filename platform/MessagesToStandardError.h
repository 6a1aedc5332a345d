#pragma once

// Prints every message box to standard error ("caption: text") instead of showing it, and
// answers OK or No. For runs without anyone at the screen, such as the game's own tests of
// the program as a whole; the game turns it on when ZORBANIX_MESSAGES_TO_STDERR is set.
void routeMessagesToStandardError();
