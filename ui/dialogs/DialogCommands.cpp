#include "ui/dialogs/DialogCommands.h"

// Placeholder bodies until the dialogs are built; each command opens nothing yet.
void runSettingsCommand(QWidget*) {}
void runQueryCommand(QWidget*, const std::function<void(const QString&)>&) {}
void runLeaderboardCommand(QWidget*) {}
void runSummaryCommand(QWidget*) {}
void runRestoreCommand(QWidget*) {}
void runUserSelectCommand(QWidget*) {}
void runRulesCommand(QWidget*) {}
void runAboutCommand(QWidget*) {}
