#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <array>

// The bank's cipher key, stretched here with the crypto library's PBKDF2 rather than left to
// SQLCipher, so that the key can be handed over ready ("x'…'") and the stretching kept apart
// from opening the file. The bank file and its passphrase stay as they are.

// The bank's passphrase as shipped; the committed bank file is encrypted with it.
inline constexpr char kDefaultBankKey[] = "61739584";
inline constexpr int kBankKeyRounds = 64000;
inline constexpr int kBankSaltSize = 16;
using BankCipherKey = std::array<unsigned char, 32>;

// PBKDF2 with HMAC-SHA1 (RFC 8018), the first 32 bytes of its output. An empty or null
// passphrase is stretched like any other.
BankCipherKey pbkdf2HmacSha1(QByteArrayView passphrase, QByteArrayView salt, int rounds);

// The salt the bank file at path starts with; empty when the file is missing, unreadable or
// too short to hold one.
QByteArray bankSalt(const QString& path);

// The key in the form sqlite3_key takes a ready key in, "x'<64 hex digits>'", for the bank
// file at path under the passphrase: stretched as SQLCipher 3 stretches it, with the salt
// the file starts with; for the shipped file under the default passphrase that key is kept,
// not stretched again at every start. Empty when the file holds no salt to read or the passphrase
// is a ready key itself ("x'…'"); the passphrase is then the key to give.
QByteArray rawBankKey(const QString& path, const QByteArray& passphrase);
