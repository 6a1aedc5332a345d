#pragma once

#include <QString>

class QWidget;

// Gives the window the icon theme's icon of that name once the window has drawn its first
// frame. Looking an icon up reads the theme's index, which would hold the first frame back by
// several milliseconds. Until then, and when the theme has no such icon, the window keeps the
// icon it has.
void useThemedIconAfterFirstFrame(QWidget* window, const QString& name);
