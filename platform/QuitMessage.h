#pragma once

// Ends the game's event loop after the current handler returns, with exit code 0. The
// windows get no close request on this path, so nothing is saved by it.
void postQuitMessage();
