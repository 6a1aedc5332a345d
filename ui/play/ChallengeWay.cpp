/*
 * Runs a challenge round on the shared record through the PlayWay calls. begin reads the status
 * again if it was unread, loads the profile, offers a restart when the active level has nothing
 * left, and then builds the pools. A right answer marks the question solved in the profile's
 * progress. The end saves the status, books the end and then saves the profile, while leaving the
 * game saves only the profile.
 */
#include "ui/play/ChallengeWay.h"

#include "core/game/ChallengeTexts.h"
#include "core/store/ProgressStore.h"
#include "resources/Strings.h"
#include "ui/play/PlayTexts.h"
#include "ui/play/TableView.h"

#include <cstddef>

bool ChallengeWay::begin() {
    ChallengeState& s = m_game.state;
    TableView& view = m_game.view;
    const QString registryError = stringsText(text::kRegistryError);
    // A start that could not read the saved profile and level tries again before it plays.
    if (!retryUnreadStatus(s, m_game.store)) {
        view.showMessage(registryError, MessageKind::Warning);
        return false;
    }
    // Taken after the retry, because the retry may read the status into the record.
    const int profile = s.currentProfile;
    const int level = s.currentLevel;

    view.requestRepaint();
    resetChallengeFields(s);
    if (!LoadProfile(s, profile, m_game.store)) {
        view.showMessage(registryError, MessageKind::Warning);
        // challengeRunning is cleared so that the half-started round is not treated as running.
        s.challengeRunning = false;
        return false;
    }
    formatProgressTexts(s);
    // Nothing left on this level for this profile. Any answer but Yes ends the start and shows the
    // logo.
    if (s.progress[static_cast<std::size_t>(profile)].left(level) == 0) {
        const QString question = challengeText(levelTexts(level).restartQuestion);
        if (view.showMessage(question, MessageKind::Question) != MessageAnswer::Yes) {
            s.challengeRunning = false;
            view.showLogoCentred();
            return false;
        }
        // The level's progress is cleared before the pools are built, so the pools hold all of its
        // questions again.
        if (!ResetLevel(s, profile, level, m_game.store)) {
            view.showMessage(registryError, MessageKind::Warning);
            s.challengeRunning = false;
            return false;
        }
        setRestartPercentText(s);
    }
    buildPools(s);
    setStartCountText(s);
    return true;
}

QString ChallengeWay::statusText() const {
    return challengeText(levelTexts(m_game.state.currentLevel).statusText);
}

void ChallengeWay::bookRightAnswer() {
    ChallengeState& s = m_game.state;
    MarkSolved(s, s.currentProfile, s.currentLevel);
}

NextBooking ChallengeWay::bookLeavingQuestion() {
    return ::bookLeavingQuestion(m_game.state);
}

QString ChallengeWay::startedText() const {
    return roundStartedText(text::kChallengeStartedFormat, m_game.state);
}

QString ChallengeWay::completeText() const {
    return playText(text::kLevelComplete);
}

bool ChallengeWay::saveAtEnd() {
    ChallengeState& s = m_game.state;
    // A failed status save returns before anything of the end is booked.
    if (!SaveStatus(s, m_game.store)) return false;
    bookEndOfChallenge(s);
    return SaveProfile(s, s.currentProfile, m_game.store);
}

QString ChallengeWay::endedText() const {
    return playText(text::kChallengeEnded);
}

bool ChallengeWay::saveOnLeaving() {
    ChallengeState& s = m_game.state;
    return SaveProfile(s, s.currentProfile, m_game.store);
}
