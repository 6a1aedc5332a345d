// The end button: clears the table, saves the progress and returns the window to idle.
#include "ui/main/CMyZorbanixDlg.h"

#include "core/game/ChallengeEnd.h"
#include "core/state/ChallengeState.h"
#include "core/store/ProgressStore.h"
#include "platform/MessageBox.h"
#include "resources/MainWindowControls.h"
#include "resources/Strings.h"
#include "ui/main/ChallengeHandlers.h"
#include "ui/main/PlayTexts.h"

#include <QString>

namespace {

// The game table, in the order it is put away.
constexpr int kHiddenAtEnd[] = {
    1000, 1001, 1002, 1003,  // cards
    1004, 1005, 1006, 1007,  // number buttons
    1015, 1016, 1017,        // result buttons
    1038, 1039,              // formula row
    1027, 1025, 1026,        // step texts
    1012, 1013, 1014,        // step labels
    1022, 1021, 1020,        // level label, reset, next
    1008, 1009, 1010, 1011,  // operators
    1028, 1059, 1061, 1060, 1024,
};

void clearTableTexts(CMyZorbanixDlg& dlg) {
    for (const int id : kNumberButtons) dlg.setControlText(id, QString());
    for (const int id : kResultButtons) dlg.setControlText(id, QString());
    for (const int id : kStepTexts) dlg.setControlText(id, QString());
    dlg.setControlText(kFormulaText, QStringLiteral(" "));
}

}  // namespace

// A store that cannot be written stops the end where it fails: the table is put away, but the
// challenge still runs, so closing the game tries to save its progress again.
void CMyZorbanixDlg::OnEnd() {
    ChallengeState& s = challengeState();
    const QString registryError = QString::fromUtf8(text::kRegistryError);

    ClearChallengeTable(s);
    stopRotation();
    clearTableTexts(*this);
    for (const int id : kHiddenAtEnd) showControl(id, false);
    RemoveSelectionFrame(*this);

    if (!SaveStatus(s)) {
        showMessage(this, registryError);
        return;
    }
    BookEndOfChallenge(s);
    if (!SaveProfile(s, s.currentProfile)) {
        showMessage(this, registryError);
        return;
    }
    FinishChallengeEnd(s);
    LockChallengeMenu(*this, false);
    showControl(kRotatingPictureId, false);
    setStatusPaneText(kLevelPane, QString::fromUtf8(text::kWelcome));
    requestRepaint();
    if (s.allLevelsDone) {
        showMessage(this, QString::fromUtf8(text::kAllLevelsComplete));
        s.allLevelsDone = false;
    }
}
