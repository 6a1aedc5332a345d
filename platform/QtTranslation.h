#pragma once

#include "platform/InterfaceLanguage.h"

#include <QString>

class QTranslator;

// Loads Qt's own simplified-Chinese texts (the standard buttons 确定, 是, 否, ...) into the
// translator and installs it, whatever the system's language; false when Qt's translations
// are not installed, and the buttons keep their English texts.
bool installQtChineseTranslation(QTranslator& translator);

// The file name of the game's translation into a language, looked for in the data folder
// ("zorbanix_en.qm"); empty for Chinese, the language of the game's own texts.
QString gameTranslationFile(InterfaceLanguage language);

// Puts the game in a language: for English the game's translation from the data folder
// (Qt's own texts are English already), for Chinese Qt's Chinese texts. False when the
// translation could not be loaded; the game then speaks Chinese.
bool installInterfaceLanguage(InterfaceLanguage language, const QString& dataDirectory,
                              QTranslator& gameTranslation, QTranslator& qtTranslation);
