/*
 * Opens each menu dialog modally on the stack and applies what the dialog returns to the shared
 * ChallengeState once it closes. The settings command copies the level, division sign and card
 * face only when the dialog is accepted, while DlgSet itself saves the music, clock and language
 * choices in its onOk(). The summary command temporarily adds a count line to the solved log, and
 * the restore command resets the ticked profiles through the progress store. The statistics
 * command reaches its window through a module that may be absent and passes back the practice day
 * chosen there.
 */
#include "ui/dialogs/DialogCommands.h"

#include "core/store/ProgressStore.h"
#include "platform/MessageResponder.h"
#include "platform/PrivateModule.h"
#include "ui/dialogs/BestRoundsDialog.h"
#include "ui/dialogs/CDlgAbout.h"
#include "ui/dialogs/CDlgReport.h"
#include "ui/dialogs/CDlgRestore.h"
#include "ui/dialogs/CDlgSort.h"
#include "ui/dialogs/CDlgText.h"
#include "ui/dialogs/CDlgUserSelect.h"
#include "ui/dialogs/DlgObv.h"
#include "ui/dialogs/DlgSet.h"
#include "ui/dialogs/StatisticsModule.h"
#include "ui/dialogs/SummaryCountLine.h"

#include <QCoreApplication>

void runSettingsCommand(QWidget* owner, const GameServices& game) {
    DlgSet dialog(game.state, game.sounds, game.settings, owner);
    // Cancel leaves the level, division sign and card face unchanged.
    if (dialog.exec() != QDialog::Accepted) return;
    ChallengeState& s = game.state;
    s.currentLevel = dialog.chosenLevel();
    s.divisionSign = dialog.chosenDivisionSign();
    s.cardFace = dialog.chosenCardFace();
}

void runQueryCommand(QWidget* owner, const GameServices& game,
                     const std::function<void(const QString&)>& setQueryPaneText) {
    DlgObv dialog(game.state, owner, setQueryPaneText);
    dialog.exec();
}

void runLeaderboardCommand(QWidget* owner, const GameServices& game) {
    CDlgSort dialog(game.state, game.store, game.messages, owner);
    dialog.exec();
}

void runBestRoundsCommand(QWidget* owner, const GameServices& game) {
    BestRoundsDialog dialog(game.history.bestTimedRounds(), owner);
    dialog.exec();
}

// The count line is shown with the log but never stays in it.
void runSummaryCommand(QWidget* owner, const GameServices& game) {
    ChallengeState& s = game.state;
    const QString kept = s.solvedLog;
    // The summary line is appended only for the time the report dialog is open.
    s.solvedLog += summaryCountLine(s);
    {
        // The inner scope destroys the dialog before the log is restored.
        CDlgReport dialog(s, owner);
        dialog.exec();
    }
    s.solvedLog = kept;
}

void runRestoreCommand(QWidget* owner, const GameServices& game) {
    CDlgRestore dialog(owner);
    if (dialog.exec() != QDialog::Accepted) return;
    ChallengeState& s = game.state;
    // Profiles are reset in order; the first failure shows a warning, asks the application to quit
    // and skips all remaining profiles.
    for (int p = 0; p < kProfileCount; ++p) {
        if (!dialog.ticked()[static_cast<std::size_t>(p)]) continue;
        if (!ResetProfile(s, p, game.store)) {
            game.messages.show(
                owner,
                p == 7 ? QCoreApplication::translate("DialogCommands", "注册表读写错误！")
                       : QCoreApplication::translate("DialogCommands", "注册表读写错误！ "),
                MessageKind::Warning);
            postQuitMessage();
            return;
        }
    }
}

void runUserSelectCommand(QWidget* owner, const GameServices& game) {
    CDlgUserSelect dialog(game.state, owner);
    dialog.exec();
}

void runRulesCommand(QWidget* owner) {
    CDlgText dialog(owner);
    dialog.exec();
}

void runAboutCommand(QWidget* owner) {
    CDlgAbout dialog(owner);
    dialog.exec();
}

// For the active profile and level, whether a challenge runs or not: it only reads the history.
std::optional<QDate> runStatisticsCommand(QWidget* owner, const GameServices& game) {
    // The module may fail to provide the runner; the user is then warned and no practice day is
    // returned.
    auto* const window = game.statisticsModule.as<StatisticsWindowRunner>();
    if (!window) {
        game.messages.show(
            owner,
            QCoreApplication::translate("DialogCommands", "无法打开统计窗口：找不到统计模块。"),
            MessageKind::Warning);
        return std::nullopt;
    }
    // The last argument allows practice only while no challenge is running.
    return window->run(owner, game.history, game.messages, game.state.currentProfile,
                       game.state.currentLevel, !game.state.challengeRunning);
}
