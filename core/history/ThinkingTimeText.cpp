#include "core/history/ThinkingTimeText.h"

#include "core/history/HumanFigures.h"

#include <QCoreApplication>

#include <cmath>

QString thinkingTimeText(std::chrono::milliseconds thinkingTime, const std::array<int, 4>& cards) {
    // Rounded half up to tenths before printing, so 12.45 s shows as 12.5.
    const double seconds = std::round(static_cast<double>(thinkingTime.count()) / 100.0) / 10.0;
    const auto people = humanFiguresFor(cards);
    if (!people)
        return QString::asprintf(
            QCoreApplication::translate("ThinkingTimeText", "用时 %.1f 秒").toUtf8().constData(),
            seconds);
    return QString::asprintf(
        QCoreApplication::translate("ThinkingTimeText", "用时 %.1f 秒（玩家中位数 %.1f 秒）")
            .toUtf8()
            .constData(),
        seconds, people->medianSeconds);
}
