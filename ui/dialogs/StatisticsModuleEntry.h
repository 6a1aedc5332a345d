#pragma once

#include "ui/dialogs/StatisticsModule.h"

#include <QObject>

// The root object of the statistics module, the one thing the game takes from it.
class StatisticsModuleEntry : public QObject, public StatisticsWindowRunner {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID ZORBANIX_STATISTICS_INTERFACE)
    Q_INTERFACES(StatisticsWindowRunner)

public:
    std::optional<QDate> run(QWidget* owner, HistoryStore& history, MessageResponder& messages,
                             int profile, int level, bool mayPlay) override;
};
