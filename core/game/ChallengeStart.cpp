/*
 * Prepares a ChallengeState for a new challenge or practice round, always working on the current
 * profile's progress entry. resetChallengeFields clears what the previous round left, and the
 * formatting helpers fill the per-level percent and count texts. buildPools or buildPracticePool
 * then fill poolList, levelList and the profile's pool index array. buildPools filters each
 * level's levelList by the profile's flag text, so levelList must hold the level's full question
 * list when it runs; buildPracticePool looks questions up in levelMaster instead.
 */
#include "core/game/ChallengeStart.h"

#include "core/game/ChallengeTexts.h"
#include "core/game/StepText.h"
#include "core/profiles/ProfileTable.h"

#include <algorithm>

namespace {

// Indexes progress by currentProfile without a range check, so currentProfile must be a valid
// index.
ProfileProgress& currentProgress(ChallengeState& s) {
    return s.progress[static_cast<std::size_t>(s.currentProfile)];
}

}  // namespace

void resetChallengeFields(ChallengeState& s) {
    s.challengeRunning = true;
    s.practiceRound = false;
    for (ProfileProgress& p : s.progress) p.solvedNowEasy = p.solvedNowMid = p.solvedNowDif = 0;
    s.timesSignText = kTimesSignText;
    s.divideSignText = kDivideSignText;
    s.currentLeftEasy = s.currentLeftMid = s.currentLeftDif = 0;
    s.solvedLog.clear();
    s.questionLabel.clear();
    s.card = {};
    s.drawOffset = 10;
    s.progressSaved = false;
    for (QuestionList& skipped : s.skippedList) skipped.clear();
    // This assignment comes after the clear above, so solvedLog ends up holding only the profile's
    // summary header.
    s.solvedLog = summaryHeader(s.currentProfile);
}

void formatProgressTexts(ChallengeState& s) {
    ProfileProgress& p = currentProgress(s);
    for (int level = 0; level < kLevelCount; ++level)
        s.progressPercentText[static_cast<std::size_t>(level)] =
            formatProgressPercent(level, p.left(level));
}

void setRestartPercentText(ChallengeState& s) {
    s.progressPercentText[static_cast<std::size_t>(s.currentLevel)] =
        restartPercentText(s.currentProfile, s.currentLevel);
}

void buildPools(ChallengeState& s) {
    ProfileProgress& p = currentProgress(s);
    s.poolPosEasy = s.poolPosMid = s.poolPosDif = 0;
    for (int level = 0; level < kLevelCount; ++level) {
        const auto L = static_cast<std::size_t>(level);
        QuestionList& pool = s.poolList[L];
        pool.clear();
        QString& flag = p.flag(level);
        // An empty flag text means nothing is solved yet. It becomes levelSize characters '1', so
        // every question of the level goes into the pool.
        if (flag.isEmpty()) flag = QString(levelSize(level), QLatin1Char('1'));
        int& poolPos = s.poolPos(level);
        const QuestionList& list = s.levelList[L];
        // Taking the smallest of the three lengths keeps both flag[i] and list[i] in range when
        // the flag text or the list is shorter than the level.
        const qsizetype count =
            std::min({qsizetype{levelSize(level)}, flag.size(), qsizetype(list.size())});
        for (qsizetype i = 0; i < count; ++i) {
            if (flag[i] != QLatin1Char('1')) continue;
            pool.push_back(list[static_cast<std::size_t>(i)]);
            // poolIndex maps a pool position to the question's index in the level list. For
            // example, flag "101" puts list entries 0 and 2 in the pool, with poolIndex [0, 2] and
            // poolPos 2.
            p.poolIndex(level)[poolPos] = static_cast<int>(i);
            ++poolPos;
        }
        // The working list becomes the pool. Later draws remove entries from levelList, while
        // poolList keeps the whole pool for looking up positions.
        s.levelList[L] = pool;
    }
}

void setStartCountText(ChallengeState& s) {
    const int level = s.currentLevel;
    s.challengeCountText[static_cast<std::size_t>(level)] =
        formatChallengeCount(kStartCountFormat, currentProgress(s).solvedNow(level));
}

void buildPracticePool(ChallengeState& s, const QuestionList& questions) {
    const auto L = static_cast<std::size_t>(s.currentLevel);
    const QuestionList& master = s.levelMaster[L];
    int* poolIndex = currentProgress(s).poolIndex(s.currentLevel);
    QuestionList pool;
    for (const std::string& question : questions) {
        const auto at = std::find(master.begin(), master.end(), question);
        // Questions not found in levelMaster and repeated questions are skipped, so the pool holds
        // each known question at most once.
        if (at == master.end() || std::find(pool.begin(), pool.end(), question) != pool.end())
            continue;
        // poolIndex records each question's position in levelMaster. For example, questions found
        // at master positions 7 and 2 give poolIndex [7, 2], in the order given.
        poolIndex[pool.size()] = static_cast<int>(at - master.begin());
        pool.push_back(question);
    }
    s.poolList[L] = pool;
    s.levelList[L] = pool;
    s.practiceRound = true;
}
