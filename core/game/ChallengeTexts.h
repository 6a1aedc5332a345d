#pragma once

#include <QString>
#include <QtGlobal>

// The texts here are the game's own, in Chinese and UTF-8, marked for translation in the
// context "ChallengeTexts"; the formatting functions give them in the interface's language,
// and challengeText translates one of the plain ones.
QString challengeText(const char* source);

// The texts of one level: its label (static 1022), status bar pane 1 and the question that
// offers to restart it when complete.
struct LevelTexts {
    const char* levelLabel;
    const char* statusText;
    const char* restartQuestion;
};

const LevelTexts& levelTexts(int level);

// "阶段进度：%.2f %%" with (N − left) / N × 100 in single precision; a translation's
// percentage in its locale.
QString formatProgressPercent(int level, int left);

// The challenge count format that Next uses for a profile and level; Start always uses
// kStartCountFormat.
inline constexpr const char* kStartCountFormat =
    QT_TRANSLATE_N_NOOP("ChallengeTexts", "本次完成：%d ");
const char* challengeCountFormat(int profile, int level);
QString formatChallengeCount(const char* format, int count);

// The fixed percentage of a level that has just been restarted; the blank before the
// per-cent sign differs by profile and level.
QString restartPercentText(int profile, int level);
