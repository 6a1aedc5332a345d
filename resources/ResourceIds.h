#pragma once

// Every fixed number of the game: pictures, icons, controls, menu commands, dialog templates
// and window timers. These numbers are fixed and never renumbered: the picture files are
// named after them and every table and handler addresses its parts by them. The gaps are
// numbers the game does not use; leave them free.

namespace picture {
// Playing cards, ace to king of each suit.
inline constexpr int kClubsAce = 143;     // 143-155
inline constexpr int kSpadesAce = 156;    // 156-168
inline constexpr int kDiamondsAce = 169;  // 169-181
inline constexpr int kHeartsAce = 182;    // 182-194
inline constexpr int kHeartsKing = 194;
// Portraits of the nine profiles, in profile order.
inline constexpr int kFirstPortrait = 258;  // 258-266
inline constexpr int kLastPortrait = 266;
// Result pictures of control::kResultPicture.
inline constexpr int kRightAnswer = 272;
inline constexpr int kWrongAnswer = 273;
inline constexpr int kNeutral = 274;
inline constexpr int kLogo = 278;
// Digit cards 1 to 13.
inline constexpr int kDigitOne = 280;  // 280-292
inline constexpr int kDigitThirteen = 292;

constexpr int portrait(int profile) {
    return kFirstPortrait + profile;
}
constexpr int digitCard(int value) {
    return kDigitOne - 1 + value;
}
}  // namespace picture

namespace icon {
inline constexpr int kApplication = 225;
// Icons of the nine profiles, in profile order.
inline constexpr int kFirstProfile = 226;  // 226-234
inline constexpr int kLastProfile = 234;

constexpr int profile(int index) {
    return kFirstProfile + index;
}
}  // namespace icon

namespace control {
// Buttons every dialog shares.
inline constexpr int kOk = 1;
inline constexpr int kCancel = 2;

// The main window's table.
inline constexpr int kCard1 = 1000;  // cards at positions 1-4: 1000-1003
inline constexpr int kCard2 = 1001;
inline constexpr int kCard3 = 1002;
inline constexpr int kCard4 = 1003;
inline constexpr int kNumber1 = 1004;  // number buttons of cards 1-4: 1004-1007
inline constexpr int kNumber2 = 1005;
inline constexpr int kNumber3 = 1006;
inline constexpr int kNumber4 = 1007;
inline constexpr int kPlus = 1008;
inline constexpr int kMinus = 1009;
inline constexpr int kTimes = 1010;
inline constexpr int kDivide = 1011;
inline constexpr int kStepLabel1 = 1012;
inline constexpr int kStepLabel2 = 1013;
inline constexpr int kStepLabel3 = 1014;
inline constexpr int kStepResult1 = 1015;
inline constexpr int kStepResult2 = 1016;
inline constexpr int kStepResult3 = 1017;
inline constexpr int kResultPicture = 1018;
inline constexpr int kNext = 1020;
inline constexpr int kReset = 1021;
inline constexpr int kLevelLabel = 1022;
inline constexpr int kProgressPercent = 1024;
inline constexpr int kStepText3 = 1025;  // the step texts count down: rows 1-3 are 1027-1025
inline constexpr int kStepText2 = 1026;
inline constexpr int kStepText1 = 1027;
inline constexpr int kEnd = 1028;
inline constexpr int kFormulaLabel = 1038;
inline constexpr int kFormula = 1039;
inline constexpr int kPortrait = 1059;
inline constexpr int kSolvedNow = 1060;
inline constexpr int kProfileName = 1061;
inline constexpr int kRotatingPicture = 1081;

// Query dialog.
inline constexpr int kNumberList1 = 1032;  // the four numbers: 1032-1035
inline constexpr int kNumberList2 = 1033;
inline constexpr int kNumberList3 = 1034;
inline constexpr int kNumberList4 = 1035;
inline constexpr int kSolutionList = 1036;
inline constexpr int kClassCount = 1086;  // added after the original controls
inline constexpr int kClassesOnly = 1087;

// Settings dialog; the first button of each radio group stands for value 0.
inline constexpr int kLevelBeginner = 1043;
inline constexpr int kLevelIntermediate = 1044;
inline constexpr int kLevelAdvanced = 1045;
inline constexpr int kSlashSign = 1047;
inline constexpr int kDivisionSign = 1048;
inline constexpr int kPokerFaces = 1050;
inline constexpr int kDigitFaces = 1051;
inline constexpr int kDivisionGroup = 1053;
inline constexpr int kFaceGroup = 1054;
inline constexpr int kLevelGroup = 1055;
inline constexpr int kMusic = 1075;
inline constexpr int kShowClock = 1076;
inline constexpr int kLanguage = 1088;  // added after the original controls

// Profile selection dialog.
inline constexpr int kProfileList = 1056;
inline constexpr int kProfilePortrait = 1057;
inline constexpr int kProfileCaption = 1058;

// Summary, leaderboard and rules dialogs.
inline constexpr int kSummaryLog = 1062;
inline constexpr int kLeaderboard = 1063;
inline constexpr int kRulesText = 1064;
inline constexpr int kRulesTitle = 1065;
inline constexpr int kRulesClose = 1085;

// Restore dialog: one check box per profile, 1066-1074, three columns of three.
inline constexpr int kProfileBox1 = 1066;
inline constexpr int kProfileBox2 = 1067;
inline constexpr int kProfileBox3 = 1068;
inline constexpr int kProfileBox4 = 1069;
inline constexpr int kProfileBox5 = 1070;
inline constexpr int kProfileBox6 = 1071;
inline constexpr int kProfileBox7 = 1072;
inline constexpr int kProfileBox8 = 1073;
inline constexpr int kProfileBox9 = 1074;
}  // namespace control

namespace menu {
inline constexpr int kMain = 129;
inline constexpr int kAccelerators = 301;  // the main menu's shortcuts
}  // namespace menu

namespace command {
// Items of menu::kMain.
inline constexpr int kStartChallenge = 32781;
inline constexpr int kExit = 32784;
inline constexpr int kSettings = 32785;
inline constexpr int kRestore = 32788;
inline constexpr int kSummary = 32789;
inline constexpr int kQuery = 32790;
inline constexpr int kLeaderboard = 32792;
inline constexpr int kRules = 32793;
inline constexpr int kAbout = 32794;
inline constexpr int kUserSelect = 32796;
// Items added after the original ones, at the end of their drop-down.
inline constexpr int kUndo = 32800;
inline constexpr int kHint = 32801;
inline constexpr int kStatistics = 32802;
inline constexpr int kPractice = 32803;
inline constexpr int kDailyHand = 32804;
inline constexpr int kTimedRound = 32805;
inline constexpr int kBestRounds = 32806;
}  // namespace command

namespace dialog {
inline constexpr int kAbout = 100;
inline constexpr int kMainWindow = 102;
inline constexpr int kQuery = 210;
inline constexpr int kSettings = 211;
inline constexpr int kUserSelect = 212;
inline constexpr int kLeaderboard = 276;
inline constexpr int kSummary = 277;
inline constexpr int kRules = 279;
inline constexpr int kRestore = 293;
}  // namespace dialog

namespace timer {
// The main window's timers: the rotating picture's turns and its first frame.
inline constexpr int kRotation = 1000;
inline constexpr int kFirstFrame = 1001;
}  // namespace timer
