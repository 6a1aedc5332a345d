/*
 * Keeps the player's language choice as a short string in the game's settings file, and turns it
 * back into the enum by its position in the value table. startLanguage uses the system's language
 * when the choice is System.
 */
#include "ui/dialogs/LanguageSetting.h"

#include "core/settings/SettingsFile.h"
#include "core/settings/SettingsPlace.h"

#include <array>

namespace {

const QString kKey = QStringLiteral("interface/language");
// Ordered as the enum's numbers, since both directions index by position.
const std::array<QString, 3> kValues = {QStringLiteral("system"), QStringLiteral("zh"),
                                        QStringLiteral("en")};

}  // namespace

LanguageChoice languageChoice() {
    const QString value = openGameSettings()->value(kKey).toString();
    for (std::size_t i = 0; i < kValues.size(); ++i)
        if (value == kValues[i]) return static_cast<LanguageChoice>(i);
    // A missing or unrecognised value reads as System.
    return LanguageChoice::System;
}

void setLanguageChoice(LanguageChoice choice) {
    const auto settings = openGameSettings();
    settings->setValue(kKey, kValues[static_cast<std::size_t>(choice)]);
    saveSetting(*settings, kKey);
}

InterfaceLanguage startLanguage() {
    switch (languageChoice()) {
        case LanguageChoice::Chinese:
            return InterfaceLanguage::Chinese;
        case LanguageChoice::English:
            return InterfaceLanguage::English;
        case LanguageChoice::System:
            break;
    }
    return systemInterfaceLanguage();
}
