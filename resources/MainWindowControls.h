#pragma once

#include <vector>

// Control table of the main window: every control by its number, with its kind, the text
// it starts with, the font it gets when a challenge starts and the colour of its text.
enum class MainControlKind { Picture, Button, LeftText, CentredText };
enum class ControlFont { None, Large, Small };
enum class ControlColour { Default, Blue, Magenta, Golden };

struct ControlSpec {
    int id;
    MainControlKind kind;
    const char* text;  // UTF-8
    ControlFont font;
    ControlColour colour;
};

const std::vector<ControlSpec>& mainWindowControls();
