// The end button: clears the table, saves the progress and returns the window to idle.
#include "core/game/ChallengeEnd.h"
#include "core/state/ChallengeState.h"
#include "core/store/ProgressStore.h"
#include "platform/MessageResponder.h"
#include "resources/MainWindowControls.h"
#include "resources/ResourceIds.h"
#include "resources/Strings.h"
#include "ui/main/CMyZorbanixDlg.h"
#include "ui/main/ChallengeHandlers.h"
#include "ui/main/PlayTexts.h"

#include <QString>

namespace {

// The game table, in the order it is put away.
constexpr int kHiddenAtEnd[] = {
    control::kCard1,        control::kCard2,           control::kCard3,
    control::kCard4,  // cards
    control::kNumber1,      control::kNumber2,         control::kNumber3,
    control::kNumber4,                                                         // number buttons
    control::kStepResult1,  control::kStepResult2,     control::kStepResult3,  // result buttons
    control::kFormulaLabel, control::kFormula,                                 // formula row
    control::kStepText1,    control::kStepText3,       control::kStepText2,    // step texts
    control::kStepLabel1,   control::kStepLabel2,      control::kStepLabel3,   // step labels
    control::kLevelLabel,   control::kReset,           control::kNext,  // level label, reset, next
    control::kPlus,         control::kMinus,           control::kTimes,
    control::kDivide,  // operators
    control::kEnd,          control::kPortrait,        control::kProfileName,
    control::kSolvedNow,    control::kProgressPercent,
};

void clearTableTexts(CMyZorbanixDlg& dlg) {
    for (const int id : kNumberButtons) dlg.setControlText(id, QString());
    for (const int id : kResultButtons) dlg.setControlText(id, QString());
    for (const int id : kStepTexts) dlg.setControlText(id, QString());
    dlg.setControlText(control::kFormula, QStringLiteral(" "));
}

}  // namespace

// A store that cannot be written stops the end where it fails: the table is put away, but the
// challenge still runs, so closing the game tries to save its progress again.
void CMyZorbanixDlg::OnEnd() {
    ChallengeState& s = m_game.state;
    const QString registryError = QString::fromUtf8(text::kRegistryError);

    ClearChallengeTable(s);
    stopRotation();
    clearTableTexts(*this);
    for (const int id : kHiddenAtEnd) showControl(id, false);
    RemoveSelectionFrame(*this);

    if (!SaveStatus(s, m_game.store)) {
        m_game.messages.show(this, registryError, MessageKind::Warning);
        return;
    }
    BookEndOfChallenge(s);
    if (!SaveProfile(s, s.currentProfile, m_game.store)) {
        m_game.messages.show(this, registryError, MessageKind::Warning);
        return;
    }
    FinishChallengeEnd(s);
    LockChallengeMenu(*this, false);
    showControl(control::kRotatingPicture, false);
    setStatusPaneText(kLevelPane, QString::fromUtf8(text::kWelcome));
    requestRepaint();
    if (s.allLevelsDone) {
        m_game.messages.show(this, QString::fromUtf8(text::kAllLevelsComplete),
                             MessageKind::Information);
        s.allLevelsDone = false;
    }
}
