// Leaving the game: the exit command and the close request, each saving what it must first.
#include "core/store/ProgressStore.h"
#include "resources/Strings.h"
#include "ui/play/TablePlay.h"
#include "ui/play/TableView.h"

#include <QString>

void TablePlay::exitGame() {
    ChallengeState& s = m_state;
    if (s.challengeRunning) recordLeavingQuestion(false);
    if (s.challengeRunning && !s.progressSaved && !s.practiceRound) {
        if (SaveProfile(s, s.currentProfile, m_store))
            s.progressSaved = true;
        else
            m_view.showMessage(QString::fromUtf8(text::kRegistryError), MessageKind::Warning);
    }
}

TablePlay::Closing TablePlay::closeGame() {
    ChallengeState& s = m_state;
    const QString registryError = QString::fromUtf8(text::kRegistryError);
    if (!SaveStatus(s, m_store)) {
        m_view.showMessage(registryError, MessageKind::Warning);
        return Closing::StayOpen;
    }
    if (!s.challengeRunning) return Closing::Quit;
    // The game ends from here on, with or without its progress saved.
    recordLeavingQuestion(false);
    if (!s.progressSaved && !s.practiceRound && !SaveProfile(s, s.currentProfile, m_store)) {
        m_view.showMessage(registryError, MessageKind::Warning);
        return Closing::Quit;
    }
    s.progressSaved = true;
    return Closing::Close;
}
