// Leaving the game: the exit command and the close request, each saving what it must first.
#include "core/state/ChallengeState.h"
#include "core/store/ProgressStore.h"
#include "platform/MessageBox.h"
#include "platform/QuitMessage.h"
#include "resources/Strings.h"
#include "ui/main/CMyZorbanixDlg.h"

#include <QCloseEvent>

namespace {
void showRegistryError(QWidget* owner) {
    showMessage(owner, QString::fromUtf8(text::kRegistryError));
}
}  // namespace

// Saves the running challenge's progress but not the profile and level.
void CMyZorbanixDlg::OnExit() {
    ChallengeState& s = challengeState();
    if (s.challengeRunning && !s.progressSaved) {
        if (SaveProfile(s, s.currentProfile))
            s.progressSaved = true;
        else
            showRegistryError(this);
    }
    postQuitMessage();
}

void CMyZorbanixDlg::closeEvent(QCloseEvent* event) {
    ChallengeState& s = challengeState();
    event->ignore();
    if (!SaveStatus(s)) {
        showRegistryError(this);
        return;
    }
    if (!s.challengeRunning) {
        postQuitMessage();
        return;
    }
    if (!s.progressSaved && !SaveProfile(s, s.currentProfile)) {
        showRegistryError(this);
        postQuitMessage();
        return;
    }
    s.progressSaved = true;
    event->accept();
}
