#pragma once

#include <array>
#include <vector>

// Menu 129 of the main window: three drop-downs whose items are addressed by position.
struct MenuItemSpec {
    int menu;      // drop-down 0, 1 or 2
    int position;  // position within its drop-down
    int command;
    const char* text;      // UTF-8; the part after the tab names the shortcut
    const char* shortcut;  // key sequence of accelerator table 301, or empty
};

inline constexpr int kMenuCount = 3;
const std::array<const char*, kMenuCount>& mainMenuTitles();
const std::vector<MenuItemSpec>& mainMenuItems();

// Commands of the menu.
namespace command {
inline constexpr int kStartChallenge = 32781;
inline constexpr int kUserSelect = 32796;
inline constexpr int kSettings = 32785;
inline constexpr int kExit = 32784;
inline constexpr int kLeaderboard = 32792;
inline constexpr int kQuery = 32790;
inline constexpr int kSummary = 32789;
inline constexpr int kRestore = 32788;
inline constexpr int kRules = 32793;
inline constexpr int kAbout = 32794;
}  // namespace command
