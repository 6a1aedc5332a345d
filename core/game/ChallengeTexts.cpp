#include "core/game/ChallengeTexts.h"

#include "core/state/Level.h"

#include <QCoreApplication>

#include <array>

namespace {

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

constexpr const char* kCountFormat = QT_TRANSLATE_NOOP("ChallengeTexts", "本次完成：%d ");
constexpr const char* kSpacedCountFormat = QT_TRANSLATE_NOOP("ChallengeTexts", "本次完成： %d ");

constexpr const char* kSpacedZero = QT_TRANSLATE_NOOP("ChallengeTexts", "阶段进度：0.00 %");
constexpr const char* kTightZero = QT_TRANSLATE_NOOP("ChallengeTexts", "阶段进度：0.00%");

// Rows: profiles 0 and 2, profile 1, profiles 3 to 8; columns: levels 0 to 2.
constexpr std::array<std::array<const char*, kLevelCount>, 3> kRestartPercent = {{
    {kSpacedZero, kTightZero, kSpacedZero},
    {kSpacedZero, kTightZero, kTightZero},
    {kSpacedZero, kSpacedZero, kSpacedZero},
}};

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

QString formatProgressPercent(int level, int left) {
    const float size = static_cast<float>(levelSize(level));
    const float percent = (size - static_cast<float>(left)) / size * 100.0f;
    return QString::asprintf(challengeText(QT_TRANSLATE_NOOP("ChallengeTexts", "阶段进度：%.2f %%"))
                                 .toUtf8()
                                 .constData(),
                             static_cast<double>(percent));
}

const char* challengeCountFormat(int profile, int level) {
    return level == 1 && profile != 7 ? kSpacedCountFormat : kCountFormat;
}

QString formatChallengeCount(const char* format, int count) {
    return QString::asprintf(challengeText(format).toUtf8().constData(), count);
}

QString restartPercentText(int profile, int level) {
    return challengeText(kRestartPercent[restartRow(profile)][static_cast<std::size_t>(level)]);
}
