#pragma once

#include <QPalette>

// The light palette the game's fixed text colours (blue labels, the magenta formula, the
// golden name) and its pictures were chosen for: a light grey window and button face, white
// fields and black text. The main window and the dialogs that draw fixed colours keep it on
// a desktop with a dark palette, where those colours would be unreadable.
QPalette lightPalette();
