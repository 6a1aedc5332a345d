#pragma once

#include "platform/PrivateModule.h"

#include <QString>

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

// The module where the game looks for it, not loaded until the window is first opened.
class StatisticsModule : public PrivateModule {
public:
    StatisticsModule()
        : PrivateModule(PrivateModule::candidatesFor(QString::fromLatin1(kStatisticsModuleName)),
                        kRunStatisticsSymbol) {}
};
