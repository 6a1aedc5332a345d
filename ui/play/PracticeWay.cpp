/*
 * Starts a practice round from the history's questions on a copy of the record. The copy replaces
 * the record only when it has questions and the saved counts could be read. After that, the counts
 * and texts come from the working pool, and leaving a question uses the shared practice booking.
 */
#include "ui/play/PracticeWay.h"

#include "ui/play/PlayTexts.h"
#include "ui/play/TableView.h"

#include <cstddef>
#include <memory>
#include <optional>

bool PracticeWay::begin() {
    ChallengeState& s = m_game.state;
    TableView& view = m_game.view;
    const auto L = static_cast<std::size_t>(s.currentLevel);
    // Built aside, so that a history without questions to practise leaves the game as it was.
    auto practice = std::make_unique<ChallengeState>(s);
    resetChallengeFields(*practice);
    buildPracticePool(*practice, m_questions);
    // No question survived the build, so the real record is untouched and the start fails.
    if (practice->levelList[L].empty()) {
        view.showMessage(playText(text::kNoPractice), MessageKind::Information);
        return false;
    }
    // A failure here also happens before the swap, so the game stays as it was.
    const auto saved = savedCountsForRound(m_game);
    if (!saved) return false;
    for (int l = 0; l < kLevelCount; ++l)
        practice->currentLeft(l) = (*saved)[static_cast<std::size_t>(l)];
    view.requestRepaint();
    // The whole record is replaced by the prepared one in a single assignment.
    s = std::move(*practice);
    // questionCount reads the pool after the swap, so it gives the size of the pool just built.
    s.progressPercentText[L] = playFormat(text::kPracticeProgressFormat, questionCount());
    setStartCountText(s);
    return true;
}

int PracticeWay::questionCount() const {
    return static_cast<int>(
        m_game.state.poolList[static_cast<std::size_t>(m_game.state.currentLevel)].size());
}

QString PracticeWay::statusText() const {
    return playFormat(text::kPracticeStatusFormat, questionCount());
}

NextBooking PracticeWay::bookLeavingQuestion() {
    return bookLeavingPracticeQuestion(m_game.state);
}

QString PracticeWay::startedText() const {
    return roundStartedText(text::kPracticeStartedFormat, m_game.state);
}

QString PracticeWay::completeText() const {
    return playText(text::kPracticeComplete);
}

QString PracticeWay::endedText() const {
    return playText(text::kPracticeEnded);
}
