#pragma once

#include "core/state/Fraction.h"
#include "core/state/Level.h"
#include "core/state/ProfileProgress.h"

#include <QString>

#include <array>
#include <string>
#include <vector>

using QuestionList = std::vector<std::string>;
using LevelLists = std::array<QuestionList, kLevelCount>;

// The record of the game: the selection, the challenge and the question on
// the table, the candidate lists, the nine profiles' progress, the step state of play and the
// settings. Handlers read and change its fields in place.
struct ChallengeState {
    // Selection.
    int currentProfile = 0;
    int currentLevel = 0;

    // Challenge lifecycle.
    bool challengeRunning = false;
    bool progressSaved = false;
    bool allLevelsDone = false;
    // A practice round plays questions again for their own sake: it never changes the
    // profile's progress and saves nothing of it.
    bool practiceRound = false;
    // The start could not read the saved profile and level: until a later read succeeds,
    // nothing is written over them or over any progress, since what is in memory was never
    // read from the store.
    bool statusUnread = false;

    // Question on the table.
    std::array<int, 4> card{};
    std::string questionText;
    QString questionLabel;
    bool questionSolved = false;
    int answerState = -1;  // -1 no answer yet, 0 wrong, 1 right
    int poolPosEasy = 0, poolPosMid = 0, poolPosDif = 0;
    int drawOffset = 100;
    int hintRung = 0;  // the highest hint rung shown for the question on the table, 0 none
    int unsolvedCount = 0;

    // Candidate lists, one per level.
    LevelLists levelList;    // the working list
    LevelLists levelMaster;  // the full lists as loaded; never change after start-up
    LevelLists poolList;     // the challenge's unsolved questions, in level order
    LevelLists skippedList;  // left unsolved with Next, each text once

    // Progress of the nine profiles and the running profile's copies of its left counts.
    std::array<ProfileProgress, kProfileCount> progress;
    int currentLeftEasy = 0, currentLeftMid = 0, currentLeftDif = 0;
    QString statusText;

    // Display texts kept between commands.
    std::array<QString, kLevelCount> challengeCountText;
    std::array<QString, kLevelCount> progressPercentText;
    QString solvedLog;
    QString timesSignText, divideSignText;

    // Step state of the question being played.
    Fraction firstOperand, secondOperand, stepResult, step1Result;
    char currentOp = 0;
    std::array<int, 6> operandAvailable{1, 1, 1, 1, 0, 0};
    int operandCount = 0;
    int stepOperandCount = 0;
    bool step1ResultFirst = false, step1ResultSecond = false, step2ResultFirst = false;
    int firstSign = 1, secondSign = 1;  // working signs of the fraction arithmetic
    QString stepText, resultText, step1Text, cardAText, cardBText, step2OpText, step3OpText,
        operandOrder, formulaText;

    // Settings: kept in memory only, except the level, which the status value carries.
    int divisionSign = 1;  // 0 the "/" choice, 1 the "÷" choice
    int cardFace = 1;      // 0 poker faces, 1 digit faces
    int shownLevel = 0, shownDivisionSign = 0, shownCardFace = 0;
    bool musicOn = false;

    // The queries of the run, counted in status pane 2.
    int queryCount = 0;

    // Per-level fields addressed by level 0..2.
    int& poolPos(int level) {
        return level == 0 ? poolPosEasy : level == 1 ? poolPosMid : poolPosDif;
    }
    int& currentLeft(int level) {
        return level == 0 ? currentLeftEasy : level == 1 ? currentLeftMid : currentLeftDif;
    }
};

// Resets shared by several handlers.
void resetOperands(ChallengeState& s);   // operandAvailable = 1, 1, 1, 1, 0, 0
void resetFractions(ChallengeState& s);  // operands and results 0/1, both counters 0
void resetFormula(ChallengeState& s);    // formula bookkeeping texts and flags
// Everything of the question being played, as Next leaves it before a deal and End after a
// challenge: the operand, fraction and formula resets and an empty resultText.
void resetStepState(ChallengeState& s);

// Number of '1' characters in a progress text: the questions still to solve.
int CountOnes(const QString& text);

// Marks the question on the table solved in profile p's text of level L, through the pool
// index at the level's pool position, and refreshes the level's current left count.
void MarkSolved(ChallengeState& s, int profile, int level);
