#include "ui/dialogs/ThinkingClockSetting.h"

#include "core/settings/SettingsFile.h"

namespace {

const QString kKey = QStringLiteral("play/showClock");

}  // namespace

bool thinkingClockShown() {
    return openGameSettings()->value(kKey, false).toBool();
}

void setThinkingClockShown(bool shown) {
    openGameSettings()->setValue(kKey, shown);
}
