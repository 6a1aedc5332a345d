/*
 * Carries out the end of a challenge on ChallengeState in three steps, which the End handler calls
 * between its registry writes. The first clears the table, the step state and the frame. The
 * second books a solved question still on the table. The third, once progress is saved, restores
 * the full level lists and resets the run's flags.
 */
#include "core/game/ChallengeEnd.h"

void clearChallengeTable(ChallengeState& s) {
    s.questionLabel.clear();
    s.solvedLog.clear();
    s.card = {};
    s.drawOffset = 100;
    s.answerState = -1;
    s.poolPosEasy = s.poolPosMid = s.poolPosDif = 0;
    resetStepState(s);
    removeFrameState(s);
}

void bookEndOfChallenge(ChallengeState& s) {
    ProfileProgress& p = s.progress[static_cast<std::size_t>(s.currentProfile)];
    s.allLevelsDone =
        CountOnes(p.flagEasy) == 0 && CountOnes(p.flagMid) == 0 && CountOnes(p.flagDif) == 0;
    // A question that is solved but not yet passed on by Next is counted here, after allLevelsDone
    // was read from the unchanged flag texts.
    if (s.questionSolved) {
        p.solvedNow(s.currentLevel) += 1;
        p.left(s.currentLevel) -= 1;
    }
}

void finishChallengeEnd(ChallengeState& s) {
    s.questionSolved = false;
    s.progressSaved = true;
    // Putting the master lists back lets the next buildPools narrow full levels again.
    s.levelList = s.levelMaster;
    s.challengeRunning = false;
    s.practiceRound = false;
    s.unsolvedCount = 0;
    for (QuestionList& skipped : s.skippedList) skipped.clear();
    s.shownCardFace = s.cardFace;
    s.shownLevel = s.currentLevel;
    s.shownDivisionSign = s.divisionSign;
}
