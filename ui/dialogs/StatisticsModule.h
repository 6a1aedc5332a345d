#pragma once

#include "platform/PrivateModule.h"

#include <QDate>
#include <QString>
#include <QtPlugin>

#include <optional>

class HistoryStore;
class MessageResponder;
class QWidget;

// The statistics window and the charts library it draws with live in a module of their own,
// loaded when the window is first opened; the game reaches it through this interface.
inline constexpr char kStatisticsModuleName[] = "zorbanix_statistics";
#define ZORBANIX_STATISTICS_INTERFACE "org.zorbanix.Zorbanix.Statistics/2"

class StatisticsWindowRunner {
public:
    virtual ~StatisticsWindowRunner() = default;
    // Runs the statistics window of the profile at the level, modal over owner. With mayPlay
    // (no round runs) a past day's hand of the day can be chosen on its calendar to be played
    // as practice: that day comes back, and the caller starts it.
    virtual std::optional<QDate> run(QWidget* owner, HistoryStore& history,
                                     MessageResponder& messages, int profile, int level,
                                     bool mayPlay) = 0;
};
Q_DECLARE_INTERFACE(StatisticsWindowRunner, ZORBANIX_STATISTICS_INTERFACE)

// The module where the game looks for it, not loaded until the window is first opened.
class StatisticsModule : public PrivateModule {
public:
    StatisticsModule()
        : PrivateModule(PrivateModule::candidatesFor(QString::fromLatin1(kStatisticsModuleName)),
                        ZORBANIX_STATISTICS_INTERFACE) {}
};
