#pragma once

#include <QRect>
#include <QSize>

#include <map>
#include <vector>

class QWidget;

// The size of the whole screen the window is on (the primary screen for a window not yet
// shown), task bars included.
QSize desktopSize(const QWidget* window);

// The main window's rectangle on a desktop of the given size: from (100, 100) to
// (⌊1.1·Hs⌋, ⌊0.9·Hs⌋), then centred; its size follows the screen height only.
QRect mainWindowRect(QSize desktop);

// Every control's rectangle for a client area of W × H pixels (below the menu bar, the
// status bar included), by control number.
std::map<int, QRect> mainWindowControlRects(int clientWidth, int clientHeight);

// The logo square shown while no challenge runs.
QRect logoRect(int clientWidth, int clientHeight);

// Widths of the three status bar panes; the last one (0) stretches.
std::vector<int> statusPaneWidths(int clientWidth);

inline constexpr int kStatusBarHeight = 30;
