#pragma once

#include <QCoreApplication>
#include <QString>
#include <QtGlobal>

// Texts of the main window and of start-up, in UTF-8, marked for translation in the context
// "Strings".
namespace text {
inline constexpr char kWindowTitle[] = "Zorbanix";
inline constexpr char kAlreadyRunning[] = QT_TRANSLATE_NOOP("Strings", "Zorbanix已经在运行中！");
inline constexpr char kRegistryError[] = QT_TRANSLATE_NOOP("Strings", "读写注册表错误! ");
inline constexpr char kCreditCaption[] = QT_TRANSLATE_NOOP("Strings", " 二十四点 · 算无遗策");
inline constexpr char kWelcome[] =
    QT_TRANSLATE_NOOP("Strings", "                          欢 迎 来 到 Zorbanix ！");
inline constexpr char kQueryCountFormat[] = QT_TRANSLATE_N_NOOP("Strings", " 查询次数：%d");
inline constexpr char kRotatePicture[] = "rotate.png";
}  // namespace text

// One of the texts above in the interface's language.
inline QString stringsText(const char* source) {
    return QCoreApplication::translate("Strings", source);
}
