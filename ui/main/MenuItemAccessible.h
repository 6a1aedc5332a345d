#pragma once

class QAction;
class QString;

// Menu items as assistive technology reads them: named by their caption alone, without the
// access key's mark, its bracketed letter ("开始挑战(&N)" reads "开始挑战") or the shortcut
// after the tab, which goes out as the item's key binding instead ("n;;<Control>F2": access
// key, no path, shortcut), as GTK's menus give theirs.
// Installs, once, the accessible interface of every action shown in a menu or the menu bar.
void readMenuItemsPlainly();

// The AT-SPI key binding of a menu item: its access key and its first shortcut.
QString menuItemKeyBinding(const QAction& action);
