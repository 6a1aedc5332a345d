/*
 * Helpers shared by the ways: reading the profile's saved counts, with the registry warning shown
 * on failure, and filling a round-start format with the profile's name and the active level's
 * label as plainCaption gives it.
 */
#include "ui/play/PlayWay.h"

#include "core/game/ChallengeTexts.h"
#include "core/profiles/ProfileTable.h"
#include "core/store/ProgressStore.h"
#include "platform/PlainCaption.h"
#include "resources/Strings.h"
#include "ui/play/PlayTexts.h"
#include "ui/play/TableView.h"

std::optional<std::array<int, kLevelCount>> savedCountsForRound(const WayServices& game) {
    auto saved = ReadProfileCounts(game.state.currentProfile, game.store);
    if (!saved) game.view.showMessage(stringsText(text::kRegistryError), MessageKind::Warning);
    return saved;
}

QString roundStartedText(const char* format, const ChallengeState& s) {
    return playText(format).arg(profileInfo(s.currentProfile).name,
                                plainCaption(challengeText(levelTexts(s.currentLevel).levelLabel)));
}
