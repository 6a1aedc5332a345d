#pragma once

#include "platform/InterfaceLanguage.h"

// The player's choice of language in the settings: the system's, or one the game speaks. Kept
// in the game's settings file; the game reads it at start.
enum class LanguageChoice { System = 0, Chinese = 1, English = 2 };

LanguageChoice languageChoice();
void setLanguageChoice(LanguageChoice choice);

// The language to start in: the player's choice, else the system's.
InterfaceLanguage startLanguage();
