#pragma once

#include <QPalette>
#include <QString>

class QWidget;

// How the game's windows meet the desktop's theme.

// Gives the window the icon theme's icon of that name once the window has drawn its first
// frame. Looking an icon up reads the theme's index, which would hold the first frame back by
// several milliseconds. Until then, and when the theme has no such icon, the window keeps the
// icon it has.
void useThemedIconAfterFirstFrame(QWidget* window, const QString& name);

// The light palette the game's fixed text colours (blue labels, the magenta formula, the
// golden name) and its pictures were chosen for: a light grey window and button face, white
// fields and black text. The main window and the dialogs that draw fixed colours keep it on
// a desktop with a dark palette, where those colours would be unreadable.
QPalette lightPalette();
