#include "core/game/ChallengeTexts.h"

#include "core/state/Level.h"

#include <array>

namespace {

constexpr std::array<LevelTexts, kLevelCount> kLevelTexts = {{
    {"难度：初 级", "  初 级 共 598 题                 三 个 阶 段 共 1362 题",
     "本阶段已经完成，是否重新开始?"},
    {"难度：中 级", "  中 级 共 479 题                三 个 阶 段 共 1362 题",
     "本阶段已经完成，是否重新开始？"},
    {"难度：高 级", "  高 级 共 285 题              三 个 阶 段 共 1362 题",
     "本阶段已经完成，是否重新开始？"},
}};

constexpr const char* kCountFormat = "本次完成：%d ";
constexpr const char* kSpacedCountFormat = "本次完成： %d ";

constexpr const char* kSpacedZero = "阶段进度：0.00 %";
constexpr const char* kTightZero = "阶段进度：0.00%";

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

const LevelTexts& levelTexts(int level) {
    return kLevelTexts[static_cast<std::size_t>(level)];
}

QString formatProgressPercent(int level, int left) {
    const float size = static_cast<float>(levelSize(level));
    const float percent = (size - static_cast<float>(left)) / size * 100.0f;
    return QString::asprintf("阶段进度：%.2f %%", static_cast<double>(percent));
}

const char* challengeCountFormat(int profile, int level) {
    return level == 1 && profile != 7 ? kSpacedCountFormat : kCountFormat;
}

QString formatChallengeCount(const char* format, int count) {
    return QString::asprintf(format, count);
}

QString restartPercentText(int profile, int level) {
    return QString::fromUtf8(kRestartPercent[restartRow(profile)][static_cast<std::size_t>(level)]);
}
