#pragma once

#include "resources/ResourceIds.h"

#include <array>

class CMyZorbanixDlg;

// Control numbers of the game table, by group.
inline constexpr std::array<int, 4> kCardPictures = {control::kCard1, control::kCard2,
                                                     control::kCard3, control::kCard4};
inline constexpr std::array<int, 4> kNumberButtons = {control::kNumber1, control::kNumber2,
                                                      control::kNumber3, control::kNumber4};
inline constexpr std::array<int, 4> kOperatorButtons = {control::kPlus, control::kMinus,
                                                        control::kTimes, control::kDivide};
inline constexpr std::array<int, 3> kResultButtons = {control::kStepResult1, control::kStepResult2,
                                                      control::kStepResult3};
// Step rows 1, 2 and 3: the text controls are numbered against their rows.
inline constexpr std::array<int, 3> kStepTexts = {control::kStepText1, control::kStepText2,
                                                  control::kStepText3};

// How ShowQuestion puts the cards on the table: as the pictures their controls keep (start
// of a challenge) or drawn once over them (next question).
enum class CardPictureForm { Kept, Drawn };

// The question label and the four card pictures of the question on the table.
void ShowQuestion(CMyZorbanixDlg& dlg, CardPictureForm form);
// The card values as the captions of the number buttons.
void ShowCardCaptions(CMyZorbanixDlg& dlg);

// Moves the one red selection frame to 3 pixels outside the control.
void DrawSelectionFrame(CMyZorbanixDlg& dlg, int id);
// Repaints the table after the frame's state was removed.
void RemoveSelectionFrame(CMyZorbanixDlg& dlg);

// Enables the number buttons of the unused cards and the result buttons of the unused step
// results.
void EnableAvailableOperands(CMyZorbanixDlg& dlg);

// Puts the question on the table back to its deal: the reset button, and after a division
// by zero.
void ResetQuestion(CMyZorbanixDlg& dlg);

// The menu of a running challenge (start, profile selection, settings and restore locked,
// summary open) or of the idle game (the reverse).
void LockChallengeMenu(CMyZorbanixDlg& dlg, bool locked);
