#include "core/bank/BankKey.h"

#include <QSettings>

QByteArray bankKey() {
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Zorbanix"),
                       QStringLiteral("Zorbanix"));
    return settings.value(QLatin1String(kBankKeySetting), QLatin1String(kDefaultBankKey))
        .toString()
        .toUtf8();
}
