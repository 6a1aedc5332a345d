#include "ui/dialogs/ThinkingClockSetting.h"

#include <QSettings>

namespace {

const QString kKey = QStringLiteral("play/showClock");

QSettings settings() {
    return QSettings(QStringLiteral("Zorbanix"), QStringLiteral("Zorbanix"));
}

}  // namespace

bool thinkingClockShown() {
    return settings().value(kKey, false).toBool();
}

void setThinkingClockShown(bool shown) {
    settings().setValue(kKey, shown);
}
