#include "ui/dialogs/DialogCommands.h"

#include "core/state/ChallengeState.h"
#include "core/store/ProgressStore.h"
#include "platform/MessageBox.h"
#include "platform/QuitMessage.h"
#include "ui/dialogs/CDlgAbout.h"
#include "ui/dialogs/CDlgReport.h"
#include "ui/dialogs/CDlgRestore.h"
#include "ui/dialogs/CDlgSort.h"
#include "ui/dialogs/CDlgText.h"
#include "ui/dialogs/CDlgUserSelect.h"
#include "ui/dialogs/DlgObv.h"
#include "ui/dialogs/DlgSet.h"
#include "ui/dialogs/SummaryCountLine.h"

void runSettingsCommand(QWidget* owner) {
    DlgSet dialog(owner);
    if (dialog.exec() != QDialog::Accepted) return;
    ChallengeState& s = challengeState();
    s.currentLevel = dialog.chosenLevel();
    s.divisionSign = dialog.chosenDivisionSign();
    s.cardFace = dialog.chosenCardFace();
}

void runQueryCommand(QWidget* owner, const std::function<void(const QString&)>& setQueryPaneText) {
    DlgObv dialog(owner, setQueryPaneText);
    dialog.exec();
}

void runLeaderboardCommand(QWidget* owner) {
    CDlgSort dialog(owner);
    dialog.exec();
}

// The count line is shown with the log but never stays in it.
void runSummaryCommand(QWidget* owner) {
    ChallengeState& s = challengeState();
    const QString kept = s.solvedLog;
    s.solvedLog += summaryCountLine(s);
    {
        CDlgReport dialog(owner);
        dialog.exec();
    }
    s.solvedLog = kept;
}

void runRestoreCommand(QWidget* owner) {
    CDlgRestore dialog(owner);
    if (dialog.exec() != QDialog::Accepted) return;
    ChallengeState& s = challengeState();
    for (int p = 0; p < kProfileCount; ++p) {
        if (!dialog.ticked()[static_cast<std::size_t>(p)]) continue;
        if (!ResetProfile(s, p)) {
            showMessage(owner, p == 7 ? QStringLiteral("注册表读写错误！")
                                      : QStringLiteral("注册表读写错误！ "));
            postQuitMessage();
            return;
        }
    }
}

void runUserSelectCommand(QWidget* owner) {
    CDlgUserSelect dialog(owner);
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
