#pragma once

#include <array>
#include <vector>

// The main window's menu (menu::kMain): three drop-downs whose items are addressed by position.
struct MenuItemSpec {
    int menu;      // drop-down 0, 1 or 2
    int position;  // position within its drop-down
    int command;
    const char* text;      // UTF-8; the part after the tab names the shortcut
    const char* shortcut;  // key sequences of menu::kAccelerators, "; " between two, or empty
};

inline constexpr int kMenuCount = 3;
const std::array<const char*, kMenuCount>& mainMenuTitles();
const std::vector<MenuItemSpec>& mainMenuItems();
