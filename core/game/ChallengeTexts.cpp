/*
 * Holds the game's Chinese texts, marked in the ChallengeTexts context, and turns them into
 * displayed text through QCoreApplication::translate. When the interface is Chinese, progress
 * percentages use the source text as a printf format; otherwise they go through a translated
 * pattern with a locale-formatted number. The restart percentage picks from a profile-by-level
 * table whose entries differ only by a blank before the per-cent sign.
 */
#include "core/game/ChallengeTexts.h"

#include "core/state/InterfaceLocale.h"
#include "core/state/Level.h"

#include <QCoreApplication>

#include <array>

namespace {

// Indexed by level 0 to 2 through levelTexts, which does no range check.
constexpr std::array<LevelTexts, kLevelCount> kLevelTexts = {{
    {QT_TRANSLATE_NOOP("ChallengeTexts", "难度：初 级"),
     QT_TRANSLATE_NOOP("ChallengeTexts",
                       "  初 级 共 598 题                 三 个 阶 段 共 1362 题"),
     QT_TRANSLATE_NOOP("ChallengeTexts", "本阶段已经完成，是否重新开始?")},
    {QT_TRANSLATE_NOOP("ChallengeTexts", "难度：中 级"),
     QT_TRANSLATE_NOOP("ChallengeTexts", "  中 级 共 479 题                三 个 阶 段 共 1362 题"),
     QT_TRANSLATE_NOOP("ChallengeTexts", "本阶段已经完成，是否重新开始？")},
    {QT_TRANSLATE_NOOP("ChallengeTexts", "难度：高 级"),
     QT_TRANSLATE_NOOP("ChallengeTexts", "  高 级 共 285 题              三 个 阶 段 共 1362 题"),
     QT_TRANSLATE_NOOP("ChallengeTexts", "本阶段已经完成，是否重新开始？")},
}};

constexpr const char* kCountFormat = QT_TRANSLATE_N_NOOP("ChallengeTexts", "本次完成：%d ");
constexpr const char* kSpacedCountFormat = QT_TRANSLATE_N_NOOP("ChallengeTexts", "本次完成： %d ");

constexpr const char* kSpacedZero = QT_TRANSLATE_NOOP("ChallengeTexts", "阶段进度：0.00 %");
constexpr const char* kTightZero = QT_TRANSLATE_NOOP("ChallengeTexts", "阶段进度：0.00%");

// Rows: profiles 0 and 2, profile 1, profiles 3 to 8; columns: levels 0 to 2.
constexpr std::array<std::array<const char*, kLevelCount>, 3> kRestartPercent = {{
    {kSpacedZero, kTightZero, kSpacedZero},
    {kSpacedZero, kTightZero, kTightZero},
    {kSpacedZero, kSpacedZero, kSpacedZero},
}};

// Maps profile 1 to row 1, profiles 3 and above to row 2, and every other profile to row 0.
std::size_t restartRow(int profile) {
    return profile == 1 ? 1 : profile >= 3 ? 2 : 0;
}

}  // namespace

QString challengeText(const char* source) {
    return QCoreApplication::translate("ChallengeTexts", source);
}

const LevelTexts& levelTexts(int level) {
    return kLevelTexts[static_cast<std::size_t>(level)];
}

namespace {

constexpr const char* kProgressFormat = QT_TRANSLATE_NOOP("ChallengeTexts", "阶段进度：%.2f %%");

// A translation writes the percentage as %1, in its locale.
QString translatedProgress(double percent) {
    return challengeText(kProgressFormat).arg(localePercent(percent, 2));
}

}  // namespace

QString formatProgressPercent(int level, int left) {
    const float size = static_cast<float>(levelSize(level));
    // Computed in float. For example, a level size of 200 with 50 left gives (200 - 50) / 200 *
    // 100 = 75, shown as 75.00.
    const float percent = (size - static_cast<float>(left)) / size * 100.0f;
    if (!interfaceIsChinese()) return translatedProgress(static_cast<double>(percent));
    // The translated Chinese text serves directly as the printf format, where %.2f takes the
    // percentage and %% gives the per-cent sign.
    return QString::asprintf(challengeText(kProgressFormat).toUtf8().constData(),
                             static_cast<double>(percent));
}

const char* challengeCountFormat(int profile, int level) {
    // Level 1 gets the format with an extra blank after the colon, for every profile except 7.
    return level == 1 && profile != 7 ? kSpacedCountFormat : kCountFormat;
}

QString formatChallengeCount(const char* format, int count) {
    return translatedCount("ChallengeTexts", format, count);
}

QString restartPercentText(int profile, int level) {
    if (!interfaceIsChinese()) return translatedProgress(0.0);
    return challengeText(kRestartPercent[restartRow(profile)][static_cast<std::size_t>(level)]);
}
