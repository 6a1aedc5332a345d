/*
 * Builds the line that closes the summary from a ChallengeState. It reads the active profile's
 * solved-now counter for the active level and adds one while the question on the table is solved.
 * A practice round gets two lines of its own instead. Outside practice, a solved question may
 * switch to a format from a small table keyed by profile and level; the count and format then go
 * to translatedCount.
 */
#include "ui/dialogs/SummaryCountLine.h"

#include "core/state/ChallengeState.h"
#include "core/state/InterfaceLocale.h"
#include "core/state/Level.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>

namespace {

// One exception row: the first row whose profile and level both match supplies the format. The
// rows differ from the usual format only in leading spaces and dash counts.
struct CountLineFormat {
    int profile;
    int level;
    const char* format;
};

// Formats that differ from the usual one, used while the question on the table is solved.
constexpr std::array<CountLineFormat, 3> kSolvedQuestionFormats = {{
    {0, 1,
     QT_TRANSLATE_N_NOOP("SummaryCountLine",
                         "\r\n     ----------共 有 %d 个（不含重复）----------")},
    {8, 2,
     QT_TRANSLATE_N_NOOP("SummaryCountLine",
                         "\r\n     ----------共 有 %d 个（不含重复）----------")},
    {6, 2,
     QT_TRANSLATE_N_NOOP("SummaryCountLine",
                         "\r\n      ----------共 有 %d 个（不含重复）-----------")},
}};

constexpr const char* kUsualFormat = QT_TRANSLATE_N_NOOP(
    "SummaryCountLine", "\r\n      ----------共 有 %d 个（不含重复）----------");

// Level 0 and level 1 have their own counters, and every other level value reads solvedNowDif.
int solvedNow(const ProfileProgress& p, int level) {
    return level == 0 ? p.solvedNowEasy : level == 1 ? p.solvedNowMid : p.solvedNowDif;
}

// A practice round books nothing: its count says so, and the level's progress is the saved
// one, which the round loaded and never changes.
QString practiceCountLines(const ChallengeState& s, int count) {
    // Levels past 1 read currentLeftDif, as solvedNow does.
    const int level = s.currentLevel;
    const int left = level == 0   ? s.currentLeftEasy
                     : level == 1 ? s.currentLeftMid
                                  : s.currentLeftDif;
    // The count goes to translate as n for the plural form as well as to arg. Example: with a
    // level size of 30 and 12 left, the second line shows 18 done and 12 left.
    return QCoreApplication::translate(
               "CDlgReport", "\r\n      ----------本轮练习答对 %1 个，不计入进度----------",
               nullptr, count)
               .arg(count) +
           QCoreApplication::translate("CDlgReport",
                                       "\r\n      已保存的进度：本阶段已完成 %1 题，还剩 %2 题",
                                       nullptr, left)
               .arg(levelSize(level) - left)
               .arg(left);
}

}  // namespace

QString summaryCountLine(const ChallengeState& s) {
    // currentProfile must be a valid index into progress, since it is cast to size_t unchecked.
    int count = solvedNow(s.progress[static_cast<std::size_t>(s.currentProfile)], s.currentLevel);
    // Practice adds the same one for a solved question but never uses the special formats.
    if (s.practiceRound) return practiceCountLines(s, count + (s.questionSolved ? 1 : 0));
    const char* format = kUsualFormat;
    if (s.questionSolved) {
        ++count;
        // Example: profile 8 at level 2 takes the second row, while profile 8 at level 1 keeps
        // kUsualFormat.
        const auto special =
            std::find_if(kSolvedQuestionFormats.begin(), kSolvedQuestionFormats.end(),
                         [&s](const CountLineFormat& f) {
                             return f.profile == s.currentProfile && f.level == s.currentLevel;
                         });
        if (special != kSolvedQuestionFormats.end()) format = special->format;
    }
    return translatedCount("SummaryCountLine", format, count);
}
