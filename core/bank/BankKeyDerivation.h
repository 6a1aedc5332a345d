#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <array>

// The bank's cipher key, derived here rather than by SQLCipher: SQLCipher 3 stretches the
// passphrase with PBKDF2-HMAC-SHA1 over 64000 rounds, which through the library's generic
// HMAC costs about 35 ms, the longest single step of a start. The same rounds over the hash's
// block function with the inner and outer pads hashed once take about a third of that. The
// bank file and its passphrase stay as they are; only who stretches the passphrase changes.

inline constexpr int kBankKeyRounds = 64000;
inline constexpr int kBankSaltSize = 16;
using BankCipherKey = std::array<unsigned char, 32>;

// PBKDF2 with HMAC-SHA1 (RFC 8018), the first 32 bytes of its output.
BankCipherKey pbkdf2HmacSha1(QByteArrayView passphrase, QByteArrayView salt, int rounds);

// The key in the form sqlite3_key takes a ready key in, "x'<64 hex digits>'", for the bank
// file at path under the passphrase: stretched as SQLCipher 3 stretches it, with the salt
// the file starts with. Empty when the file holds no salt to read (missing, unreadable or
// too short) or the passphrase is a ready key itself ("x'…'"); the passphrase is then the key
// to give.
QByteArray rawBankKey(const QString& path, const QByteArray& passphrase);
