#pragma once

#include <QString>

#include <functional>

class QWidget;

// The menu commands that open a dialog, each modal over the main window.
void runSettingsCommand(QWidget* owner);  // command::kSettings, DlgSet
// command::kQuery, DlgObv; setQueryPaneText puts "查询次数：%d " into the status bar's pane 2.
void runQueryCommand(QWidget* owner, const std::function<void(const QString&)>& setQueryPaneText);
void runLeaderboardCommand(QWidget* owner);  // command::kLeaderboard, CDlgSort
void runSummaryCommand(QWidget* owner);      // command::kSummary, CDlgReport
void runRestoreCommand(QWidget* owner);      // command::kRestore, CDlgRestore
void runUserSelectCommand(QWidget* owner);   // command::kUserSelect, CDlgUserSelect
void runRulesCommand(QWidget* owner);        // command::kRules, CDlgText
void runAboutCommand(QWidget* owner);        // command::kAbout, CDlgAbout
