#pragma once

#include <QByteArray>
#include <QString>

// The bank's passphrase as shipped; the committed bank file is encrypted with it.
inline constexpr char kDefaultBankKey[] = "61739584";
// Where a different passphrase can be set: the game's settings file.
inline constexpr char kBankKeySetting[] = "bank/key";

// The passphrase that opens the bank: the setting "bank/key" of the game's settings file,
// "61739584" when it is not set.
QByteArray bankKey();
