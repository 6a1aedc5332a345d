#pragma once

class HistoryStore;
class MessageResponder;
class QWidget;

// The statistics window and the charts library it draws with live in a module of their own,
// loaded when the window is first opened; the game reaches it through one C function.
inline constexpr char kStatisticsModuleName[] = "zorbanix_statistics";
inline constexpr char kRunStatisticsSymbol[] = "zorbanixRunStatistics";

// Runs the statistics window of the profile at the level, modal over owner.
using RunStatistics = void (*)(QWidget* owner, HistoryStore& history, MessageResponder& messages,
                               int profile, int level);
