#pragma once

#include "ui/dialogs/GameServices.h"

#include <QDate>
#include <QString>

#include <functional>
#include <optional>

class QWidget;

// The menu commands that open a dialog, each modal over the main window.
void runSettingsCommand(QWidget* owner, const GameServices& game);  // command::kSettings, DlgSet
// command::kQuery, DlgObv; setQueryPaneText puts "查询次数：%d " into the status bar's pane 2.
void runQueryCommand(QWidget* owner, const GameServices& game,
                     const std::function<void(const QString&)>& setQueryPaneText);
void runLeaderboardCommand(QWidget* owner, const GameServices& game);  // command::kLeaderboard
void runBestRoundsCommand(QWidget* owner, const GameServices& game);   // command::kBestRounds
void runSummaryCommand(QWidget* owner, const GameServices& game);      // command::kSummary
void runRestoreCommand(QWidget* owner, const GameServices& game);      // command::kRestore
void runUserSelectCommand(QWidget* owner, const GameServices& game);   // command::kUserSelect
// command::kStatistics, from the statistics module; a module that cannot be loaded is said so
// in a warning. The past day chosen there to be played as practice, if any.
std::optional<QDate> runStatisticsCommand(QWidget* owner, const GameServices& game);
void runRulesCommand(QWidget* owner);  // command::kRules, CDlgText
void runAboutCommand(QWidget* owner);  // command::kAbout, CDlgAbout
