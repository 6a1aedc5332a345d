#pragma once

// Texts of the main window and of start-up, in UTF-8.
namespace text {
inline constexpr char kWindowTitle[] = "Zorbanix";
inline constexpr char kAlreadyRunning[] = "Zorbanix已经在运行中！";
inline constexpr char kRegistryError[] = "读写注册表错误! ";
inline constexpr char kCreditCaption[] = " 二十四点 · 算无遗策";
inline constexpr char kWelcome[] = "                          欢 迎 来 到 Zorbanix ！";
inline constexpr char kQueryCountFormat[] = " 查询次数：%d";
inline constexpr char kRotatePicture[] = "rotate.png";
}  // namespace text
