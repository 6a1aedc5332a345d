#pragma once

#include "platform/PrivateModule.h"

#include <QString>
#include <QtPlugin>

class HistoryStore;
class MessageResponder;
class QWidget;

// The statistics window and the charts library it draws with live in a module of their own,
// loaded when the window is first opened; the game reaches it through this interface.
inline constexpr char kStatisticsModuleName[] = "zorbanix_statistics";
#define ZORBANIX_STATISTICS_INTERFACE "org.zorbanix.Zorbanix.Statistics/1"

class StatisticsWindowRunner {
public:
    virtual ~StatisticsWindowRunner() = default;
    // Runs the statistics window of the profile at the level, modal over owner.
    virtual void run(QWidget* owner, HistoryStore& history, MessageResponder& messages, int profile,
                     int level) = 0;
};
Q_DECLARE_INTERFACE(StatisticsWindowRunner, ZORBANIX_STATISTICS_INTERFACE)

// The module where the game looks for it, not loaded until the window is first opened.
class StatisticsModule : public PrivateModule {
public:
    StatisticsModule()
        : PrivateModule(PrivateModule::candidatesFor(QString::fromLatin1(kStatisticsModuleName)),
                        ZORBANIX_STATISTICS_INTERFACE) {}
};
