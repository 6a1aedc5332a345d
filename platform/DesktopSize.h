#pragma once

#include <QSize>

class QWidget;

// The size of the whole screen the window is on (the primary screen for a window not yet
// shown), task bars included.
QSize desktopSize(const QWidget* window);
