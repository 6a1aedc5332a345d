#pragma once

#include "platform/SingleInstanceLock.h"

// The application: keeps other instances of this user session away and runs the main window
// for the life of the program.
class CMyZorbanixApp {
public:
    CMyZorbanixApp();

    // Runs the game, or refuses a second start with a message; the process's exit code.
    int InitInstance();

private:
    SingleInstanceLock m_instanceLock;
};
