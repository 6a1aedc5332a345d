#pragma once

#include <array>

class CMyZorbanixDlg;

// Control numbers of the game table, by group.
inline constexpr std::array<int, 4> kCardPictures = {1000, 1001, 1002, 1003};
inline constexpr std::array<int, 4> kNumberButtons = {1004, 1005, 1006, 1007};
inline constexpr std::array<int, 4> kOperatorButtons = {1008, 1009, 1010, 1011};
inline constexpr std::array<int, 3> kResultButtons = {1015, 1016, 1017};
// Step rows 1, 2 and 3: the text controls are numbered against their rows.
inline constexpr std::array<int, 3> kStepTexts = {1027, 1026, 1025};
inline constexpr int kNextButton = 1020;
inline constexpr int kResetButton = 1021;
inline constexpr int kEndButton = 1028;
inline constexpr int kLevelLabel = 1022;
inline constexpr int kProgressPercent = 1024;
inline constexpr int kChallengeCount = 1060;
inline constexpr int kFormulaText = 1039;
inline constexpr int kBlankResultPicture = 274;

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
