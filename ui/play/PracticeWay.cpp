#include "ui/play/PracticeWay.h"

#include "core/game/ChallengeTexts.h"
#include "core/profiles/ProfileTable.h"
#include "core/store/ProgressStore.h"
#include "platform/PlainCaption.h"
#include "resources/Strings.h"
#include "ui/play/PlayTexts.h"
#include "ui/play/TableView.h"

#include <cstddef>
#include <memory>
#include <optional>

std::optional<std::array<int, kLevelCount>> savedCountsForRound(const WayServices& game) {
    auto saved = ReadProfileCounts(game.state.currentProfile, game.store);
    if (!saved) game.view.showMessage(stringsText(text::kRegistryError), MessageKind::Warning);
    return saved;
}

bool PracticeWay::begin() {
    ChallengeState& s = m_game.state;
    TableView& view = m_game.view;
    const auto L = static_cast<std::size_t>(s.currentLevel);
    // Built aside, so that a history without questions to practise leaves the game as it was.
    auto practice = std::make_unique<ChallengeState>(s);
    resetChallengeFields(*practice);
    buildPracticePool(*practice, m_questions);
    if (practice->levelList[L].empty()) {
        view.showMessage(playText(text::kNoPractice), MessageKind::Information);
        return false;
    }
    const auto saved = savedCountsForRound(m_game);
    if (!saved) return false;
    for (int l = 0; l < kLevelCount; ++l)
        practice->currentLeft(l) = (*saved)[static_cast<std::size_t>(l)];
    view.requestRepaint();
    s = std::move(*practice);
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

// The profile by name and the level as the table's label reads it ("难度：初级").
QString PracticeWay::startedText() const {
    const ChallengeState& s = m_game.state;
    return playText(text::kPracticeStartedFormat)
        .arg(profileInfo(s.currentProfile).name,
             plainCaption(challengeText(levelTexts(s.currentLevel).levelLabel)));
}

QString PracticeWay::completeText() const {
    return playText(text::kPracticeComplete);
}

QString PracticeWay::endedText() const {
    return playText(text::kPracticeEnded);
}
