#pragma once

#include <QString>

#include <functional>

// The languages the game speaks. Chinese is the language of its own texts.
enum class InterfaceLanguage { Chinese, English };

// The system's interface language as gettext programs read it: the entries of LANGUAGE (a list
// separated by colons), then LC_ALL, LC_MESSAGES and LANG. The first entry in a language the
// game knows decides; the C and POSIX locales count as known and mean Chinese, as does an
// environment that names no language the game knows.
InterfaceLanguage systemInterfaceLanguage(const std::function<QString(const char*)>& variable);
InterfaceLanguage systemInterfaceLanguage();
