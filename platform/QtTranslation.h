#pragma once

#include "platform/InterfaceLanguage.h"

#include <QByteArray>
#include <QString>

#include <optional>

class QTranslator;

// Loads Qt's own simplified-Chinese texts (the standard buttons 确定, 是, 否, ...) into the
// translator and installs it, whatever the system's language; false when Qt's translations
// are not installed, and the buttons keep their English texts.
bool installQtChineseTranslation(QTranslator& translator);

// The file name of the game's translation into a language, looked for in the data folder
// ("zorbanix_en.qm"); empty for Chinese, the language of the game's own texts.
QString gameTranslationFile(InterfaceLanguage language);

// Puts the game in a language: for English the game's translation from the data folder
// (Qt's own texts are English already), for Chinese Qt's Chinese texts. The translation is
// read whole into gameTranslationData, which must live as long as gameTranslation, and used
// only when it matches the SHA-256 sum written beside it at build time ("zorbanix_en.qm.sha256",
// as sha256sum writes it): a damaged file is never handed to Qt. False when the translation
// could not be loaded, with what is wrong and where in problem; the game then speaks Chinese.
bool installInterfaceLanguage(InterfaceLanguage language, const QString& dataDirectory,
                              QTranslator& gameTranslation, QByteArray& gameTranslationData,
                              QTranslator& qtTranslation, QString& problem);

// The file's contents when it is a plain file that matches the SHA-256 sum in the file of the
// same name with ".sha256" added; else nothing, with what is wrong in problem.
std::optional<QByteArray> readCheckedFile(const QString& path, QString& problem);
