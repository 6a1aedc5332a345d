/*
 * Reads and writes one boolean under a fixed key of the game settings, passing the key to
 * saveSetting after each write.
 */
#include "ui/dialogs/ThinkingClockSetting.h"

#include "core/settings/SettingsFile.h"
#include "core/settings/SettingsPlace.h"

namespace {

const QString kKey = QStringLiteral("play/showClock");

}  // namespace

bool thinkingClockShown() {
    // False when the key has never been set.
    return openGameSettings()->value(kKey, false).toBool();
}

void setThinkingClockShown(bool shown) {
    const auto settings = openGameSettings();
    settings->setValue(kKey, shown);
    saveSetting(*settings, kKey);
}
