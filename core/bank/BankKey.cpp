/*
 * Reads the bank passphrase from the settings, or falls back to the shipped one.
 */
#include "core/bank/BankKey.h"

#include "core/settings/SettingsFile.h"

QByteArray bankKey() {
    return openGameSettings()
        ->value(QLatin1String(kBankKeySetting), QLatin1String(kDefaultBankKey))
        .toString()
        .toUtf8();
}
