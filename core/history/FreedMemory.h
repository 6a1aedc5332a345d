#pragma once

// Long reads of the history and the charts drawn from them free megabytes that glibc keeps for
// the thread that had them unless it is asked to give them back to the system. Takes a few
// milliseconds for each arena it walks; does nothing on other C libraries.
void giveBackFreedMemory();
