#pragma once

#include <QFont>

#include <thread>

// The game's "宋体" at a point size, falling back to the CJK serif fonts that Linux has.
QFont songtiFont(double pointSize);

// A proportional Latin face at a point size, for the game's texts in a language written in
// Latin letters; its CJK characters fall back to "宋体" as above.
QFont latinFont(double pointSize);

// Loads the system's font configuration (the files under /etc/fonts and the font caches) on a
// thread of its own from the start of the program, while the application connects to the
// display; Qt's font database then finds it loaded instead of reading it on the window's first
// text. Made before the application object; waits for the thread when it goes.
class FontConfigurationPreload {
public:
    FontConfigurationPreload();
    ~FontConfigurationPreload();
    FontConfigurationPreload(const FontConfigurationPreload&) = delete;
    FontConfigurationPreload& operator=(const FontConfigurationPreload&) = delete;

private:
    std::thread m_loading;
};
