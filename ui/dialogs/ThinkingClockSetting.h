#pragma once

// Whether the status bar shows the running thinking time. Off until the player turns it on;
// kept in the game's settings file between runs.
bool thinkingClockShown();
void setThinkingClockShown(bool shown);
