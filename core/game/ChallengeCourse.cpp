/*
 * Carries a challenge's course on the shared ChallengeState. At the start, buildPools narrows each
 * level's working list in levelList to the current profile's unsolved questions; buildPracticePool
 * narrows it to chosen questions instead. Each Next books the leaving question through
 * bookLeaving, which sets unsolved questions aside in skippedList and refills an empty working
 * list from them. At the end, the narrowed lists are replaced by levelMaster again. Every step
 * reaches the profile's ProfileProgress through currentProfile.
 */
#include "core/game/ChallengeCourse.h"

#include "core/game/ChallengeTexts.h"
#include "core/game/QuestionDraw.h"
#include "core/game/StepArithmetic.h"
#include "core/profiles/ProfileTable.h"

#include <algorithm>

namespace {

ProfileProgress& currentProgress(ChallengeState& s) {
    return s.progress[static_cast<std::size_t>(s.currentProfile)];
}

// The question leaves the table: label and cards cleared, the draw offset back to 10, and
// an unsolved question set aside once.
void clearLeavingQuestion(ChallengeState& s, QuestionList& skipped) {
    s.questionLabel.clear();
    s.card = {};
    s.drawOffset = 10;
    // The find keeps the skipped list free of repeats, so a question passed over twice is set
    // aside only once.
    if (!s.questionSolved &&
        std::find(skipped.begin(), skipped.end(), s.questionText) == skipped.end())
        skipped.push_back(s.questionText);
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
        // An empty flag text means nothing has been recorded yet, so every question of the level
        // counts as unsolved.
        if (flag.isEmpty()) flag = QString(levelSize(level), QLatin1Char('1'));
        int& poolPos = s.poolPos(level);
        const QuestionList& list = s.levelList[L];
        // Taking the smallest of the level size, the flag length and the list length keeps every
        // index inside all three when they disagree.
        const qsizetype count =
            std::min({qsizetype{levelSize(level)}, flag.size(), qsizetype(list.size())});
        for (qsizetype i = 0; i < count; ++i) {
            if (flag[i] != QLatin1Char('1')) continue;
            pool.push_back(list[static_cast<std::size_t>(i)]);
            // Maps each pool position back to the question's index in the level: flag "101" puts
            // questions 0 and 2 at pool positions 0 and 1, and poolPos ends at 2.
            p.poolIndex(level)[poolPos] = static_cast<int>(i);
            ++poolPos;
        }
        // buildPools reads levelList as the full level, so it must run while levelList still holds
        // levelMaster; finishChallengeEnd restores that before the next start.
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
        // Questions not found in the level's master list are dropped, and so are repeats. For each
        // question kept, poolIndex records its master position.
        const auto at = std::find(master.begin(), master.end(), question);
        if (at == master.end() || std::find(pool.begin(), pool.end(), question) != pool.end())
            continue;
        poolIndex[pool.size()] = static_cast<int>(at - master.begin());
        pool.push_back(question);
    }
    s.poolList[L] = pool;
    s.levelList[L] = pool;
    s.practiceRound = true;
}

namespace {

// Books the question leaving the table: counted when solved, set aside when not; an emptied
// list takes back the questions set aside. A challenge also keeps the progress it owes the
// profile and ends the level only when no question of it is left unsolved.
NextBooking bookLeaving(ChallengeState& s, bool keepsProgress) {
    const int level = s.currentLevel;
    const auto L = static_cast<std::size_t>(level);
    ProfileProgress& p = s.progress[static_cast<std::size_t>(s.currentProfile)];
    NextBooking booking;

    QuestionList& skipped = s.skippedList[L];
    clearLeavingQuestion(s, skipped);
    // unsolvedCount counts the '1' characters of the flag text; the flag text itself is not
    // changed here.
    if (keepsProgress) s.unsolvedCount = CountOnes(p.flag(level));
    if (s.questionSolved) {
        p.solvedNow(level) += 1;
        s.challengeCountText[L] =
            formatChallengeCount(challengeCountFormat(s.currentProfile, level), p.solvedNow(level));
        if (keepsProgress) {
            p.left(level) -= 1;
            s.progressPercentText[L] = formatProgressPercent(level, p.left(level));
        }
        booking.counted = true;
    }
    s.questionSolved = false;

    // A practice round always refills from the skipped questions. A challenge refills only while
    // its flag text still shows unsolved questions.
    const bool questionsUnsolved = !keepsProgress || s.unsolvedCount != 0;
    QuestionList& list = s.levelList[L];
    // The set-aside questions come back in the order they were left, and the skipped list starts
    // over.
    if (list.empty() && questionsUnsolved) {
        list = skipped;
        skipped.clear();
    }
    // A practice round ends when the list is still empty after the refill, meaning nothing was set
    // aside. A challenge ends when the list is empty and no flag '1' remains.
    booking.levelFinished = list.empty() && (!keepsProgress || s.unsolvedCount == 0);
    return booking;
}

}  // namespace

NextBooking bookLeavingQuestion(ChallengeState& s) {
    return bookLeaving(s, true);
}

NextBooking bookLeavingPracticeQuestion(ChallengeState& s) {
    return bookLeaving(s, false);
}

void dealQuestion(ChallengeState& s, Clock& clock) {
    DrawQuestion(s, s.currentLevel, clock);
    s.questionLabel = questionLabelFor(s.card);
    // Resetting the rung lets CheckAnswer count the new question, because it refuses to count one
    // answered at or after kWholeSolutionRung.
    s.hintRung = 0;
}

void prepareDealtQuestion(ChallengeState& s) {
    resetStepState(s);
    s.answerState = -1;
}

void clearChallengeTable(ChallengeState& s) {
    s.questionLabel.clear();
    s.solvedLog.clear();
    s.card = {};
    s.drawOffset = 100;
    s.answerState = -1;
    s.poolPosEasy = s.poolPosMid = s.poolPosDif = 0;
    resetStepState(s);
}

void bookEndOfChallenge(ChallengeState& s) {
    ProfileProgress& p = s.progress[static_cast<std::size_t>(s.currentProfile)];
    // allLevelsDone is read from the flag texts before the question on the table is counted; only
    // solvedNow and left change here.
    s.allLevelsDone =
        CountOnes(p.flagEasy) == 0 && CountOnes(p.flagMid) == 0 && CountOnes(p.flagDif) == 0;
    if (s.questionSolved) {
        p.solvedNow(s.currentLevel) += 1;
        p.left(s.currentLevel) -= 1;
    }
}

void finishChallengeEnd(ChallengeState& s) {
    s.questionSolved = false;
    s.progressSaved = true;
    // Replaces the working lists narrowed by buildPools or buildPracticePool, so the next start
    // builds its pools from the full levels.
    s.levelList = s.levelMaster;
    s.challengeRunning = false;
    s.practiceRound = false;
    s.unsolvedCount = 0;
    for (QuestionList& skipped : s.skippedList) skipped.clear();
    s.shownCardFace = s.cardFace;
    s.shownLevel = s.currentLevel;
    s.shownDivisionSign = s.divisionSign;
}
