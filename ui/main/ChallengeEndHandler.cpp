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
#include "ui/main/TableStates.h"

#include <QString>

// A store that cannot be written stops the end where it fails: the table is put away, but the
// challenge still runs, so closing the game tries to save its progress again.
void CMyZorbanixDlg::OnEnd() {
    ChallengeState& s = m_game.state;
    const QString registryError = QString::fromUtf8(text::kRegistryError);

    recordLeavingQuestion(false);
    ClearChallengeTable(s);
    stopRotation();
    ApplyTableState(*this, TableState::Idle);
    RemoveSelectionFrame(*this);

    if (s.practiceRound) {
        // Nothing of a practice round is saved, and it finishes no level.
        FinishChallengeEnd(s);
        returnToIdle();
        return;
    }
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
    returnToIdle();
    if (s.allLevelsDone) {
        m_game.messages.show(this, QString::fromUtf8(text::kAllLevelsComplete),
                             MessageKind::Information);
        s.allLevelsDone = false;
    }
}

void CMyZorbanixDlg::returnToIdle() {
    LockChallengeMenu(*this, false);
    showControl(control::kRotatingPicture, false);
    setStatusPaneText(kLevelPane, QString::fromUtf8(text::kWelcome));
    requestRepaint();
}
