#pragma once

#include <vector>

// Control table of the main window: every control by its number, with its kind, the text
// it starts with, the font it gets when a challenge starts and the colour of its text.
enum class ControlKind { Picture, Button, LeftText, CentredText };
enum class ControlFont { None, Large, Small };
enum class ControlColour { Default, Blue, Magenta, Golden };

struct ControlSpec {
    int id;
    ControlKind kind;
    const char* text;  // UTF-8
    ControlFont font;
    ControlColour colour;
};

const std::vector<ControlSpec>& mainWindowControls();

// The one control that shows outside a challenge: the result picture.
inline constexpr int kResultPictureId = 1018;
inline constexpr int kRotatingPictureId = 1081;
inline constexpr int kPortraitId = 1059;
inline constexpr int kProfileNameId = 1061;
inline constexpr int kFirstCardId = 1000;  // cards 1000-1003
