/*
 * Builds the line shown after a right answer from the rounded seconds and the hand's people
 * figures. It uses a printf format in the Chinese interface and a translated %1/%2 format
 * otherwise.
 */
#include "core/history/ThinkingTimeText.h"

#include "core/history/HumanFigures.h"
#include "core/state/InterfaceLocale.h"

#include <QCoreApplication>

#include <cmath>

QString thinkingTimeText(std::chrono::milliseconds thinkingTime, const std::array<int, 4>& cards) {
    // Rounded half up to tenths before printing, so 12.45 s shows as 12.5.
    const double seconds = std::round(static_cast<double>(thinkingTime.count()) / 100.0) / 10.0;
    const auto people = humanFiguresFor(cards);
    const char* format =
        people ? QT_TRANSLATE_NOOP("ThinkingTimeText", "用时 %.1f 秒（玩家中位数 %.1f 秒）")
               : QT_TRANSLATE_NOOP("ThinkingTimeText", "用时 %.1f 秒");
    const QString text = QCoreApplication::translate("ThinkingTimeText", format);
    const double median = people ? people->medianSeconds : 0.0;
    // A translation writes its times as %1 and %2, in its locale.
    if (!interfaceIsChinese()) {
        const QLocale locale = interfaceLocale();
        return people ? text.arg(locale.toString(seconds, 'f', 1), locale.toString(median, 'f', 1))
                      : text.arg(locale.toString(seconds, 'f', 1));
    }
    // The Chinese source strings use %.1f. Without figures the format has only one placeholder, so
    // the zero median passed as a second argument is ignored.
    return QString::asprintf(text.toUtf8().constData(), seconds, median);
}
