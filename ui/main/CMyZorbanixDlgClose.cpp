// Leaving the game: the exit command and the close request, each saving what it must first.
#include "core/state/ChallengeState.h"
#include "core/store/ProgressStore.h"
#include "platform/MessageResponder.h"
#include "platform/QuitMessage.h"
#include "resources/Strings.h"
#include "ui/main/CMyZorbanixDlg.h"

#include <QCloseEvent>
#include <QCoreApplication>

namespace {
void showRegistryError(CMyZorbanixDlg* owner) {
    owner->game().messages.show(owner, QCoreApplication::translate("Strings", text::kRegistryError),
                                MessageKind::Warning);
}
}  // namespace

// Saves the running challenge's progress but not the profile and level.
void CMyZorbanixDlg::OnExit() {
    ChallengeState& s = m_game.state;
    if (s.challengeRunning) recordLeavingQuestion(false);
    if (s.challengeRunning && !s.progressSaved && !s.practiceRound) {
        if (SaveProfile(s, s.currentProfile, m_game.store))
            s.progressSaved = true;
        else
            showRegistryError(this);
    }
    postQuitMessage();
}

void CMyZorbanixDlg::closeEvent(QCloseEvent* event) {
    ChallengeState& s = m_game.state;
    event->ignore();
    if (!SaveStatus(s, m_game.store)) {
        showRegistryError(this);
        return;
    }
    if (!s.challengeRunning) {
        postQuitMessage();
        return;
    }
    // The game ends from here on, with or without its progress saved.
    recordLeavingQuestion(false);
    if (!s.progressSaved && !s.practiceRound && !SaveProfile(s, s.currentProfile, m_game.store)) {
        showRegistryError(this);
        postQuitMessage();
        return;
    }
    s.progressSaved = true;
    event->accept();
}
