/*
 * Builds the daily hand's display and share texts. Each text is looked up in the "DailyTexts"
 * translation context, and numbers are formatted with interfaceLocale. dailyShareText combines the
 * ISO date, dailyResultText (or a not-played text) and the current streak.
 */
#include "core/daily/DailyTexts.h"

#include "core/state/InterfaceLocale.h"

#include <QCoreApplication>

namespace {

// The QT_TRANSLATE_NOOP markers let the translation tools collect the texts; the actual lookup
// happens here, at run time.
QString dailyText(const char* source) {
    return QCoreApplication::translate("DailyTexts", source);
}

// Seconds to a tenth, in the interface's locale.
QString secondsText(std::int64_t ms) {
    // Converts milliseconds to seconds with one decimal: 12400 gives 12.4.
    return interfaceLocale().toString(static_cast<double>(ms) / 1000.0, 'f', 1);
}

}  // namespace

std::vector<DailyDayResult> dailyDayResults(const std::vector<DailyHandResult>& results) {
    std::vector<DailyDayResult> days;
    days.reserve(results.size());
    // Drops the times and keeps only the day, solved and hint rung, which is all the streaks and
    // marks use.
    for (const DailyHandResult& r : results) days.push_back({r.day, r.solved, r.hintRung});
    return days;
}

QString dailyDateText(const QDate& day) {
    // ISO format, so the date text does not depend on the locale.
    return day.toString(Qt::ISODate);
}

QString dailyStreakText(int days) {
    // QT_TRANSLATE_N_NOOP marks this as a text with plural forms, chosen by days.
    return translatedCount("DailyTexts", QT_TRANSLATE_N_NOOP("DailyTexts", "连续 %d 天"), days);
}

QString dailyResultText(const DailyHandResult& result) {
    const QString hints = result.hintRung == 0
                              ? dailyText(QT_TRANSLATE_NOOP("DailyTexts", "未用提示"))
                              : dailyText(QT_TRANSLATE_NOOP("DailyTexts", "用到第 %1 级提示"))
                                    .arg(interfaceLocale().toString(result.hintRung));
    // An unsolved hand shows no time and no median, only the hint text.
    if (!result.solved) return dailyText(QT_TRANSLATE_NOOP("DailyTexts", "未解出，%1")).arg(hints);
    return dailyText(QT_TRANSLATE_NOOP("DailyTexts", "已解出，用时 %1 秒（玩家中位数 %2 秒），%3"))
        .arg(secondsText(result.thinkingMs), secondsText(result.peopleMedianMs), hints);
}

QString dailyShareText(const QDate& day, const std::optional<DailyHandResult>& result,
                       const DailyStreaks& streaks) {
    const QString outcome =
        result ? dailyResultText(*result) : dailyText(QT_TRANSLATE_NOOP("DailyTexts", "未玩"));
    return dailyText(QT_TRANSLATE_NOOP("DailyTexts", "Zorbanix 每日一题 %1：%2；%3"))
        .arg(dailyDateText(day), outcome, dailyStreakText(streaks.current));
}
