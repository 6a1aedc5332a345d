#pragma once

#include <QString>

#include <functional>

class QWidget;

// The menu commands that open a dialog, each modal over the main window.
void runSettingsCommand(QWidget* owner);  // 32785, DlgSet
// 32790, DlgObv; setQueryPaneText puts "查询次数：%d " into the status bar's pane 2.
void runQueryCommand(QWidget* owner, const std::function<void(const QString&)>& setQueryPaneText);
void runLeaderboardCommand(QWidget* owner);  // 32792, CDlgSort
void runSummaryCommand(QWidget* owner);      // 32789, CDlgReport
void runRestoreCommand(QWidget* owner);      // 32788, CDlgRestore
void runUserSelectCommand(QWidget* owner);   // 32796, CDlgUserSelect
void runRulesCommand(QWidget* owner);        // 32793, CDlgText
void runAboutCommand(QWidget* owner);        // 32794, CDlgAbout
