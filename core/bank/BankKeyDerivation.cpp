#include "core/bank/BankKeyDerivation.h"

#include <QFile>

#include <openssl/evp.h>

BankCipherKey pbkdf2HmacSha1(QByteArrayView passphrase, QByteArrayView salt, int rounds) {
    // A null view has no data pointer; the library is given a real, empty one instead.
    static constexpr char kNothing[] = "";
    static constexpr unsigned char kNoSalt[1] = {};
    BankCipherKey key{};
    const bool ok =
        PKCS5_PBKDF2_HMAC_SHA1(
            passphrase.data() ? passphrase.data() : kNothing, static_cast<int>(passphrase.size()),
            salt.data() ? reinterpret_cast<const unsigned char*>(salt.data()) : kNoSalt,
            static_cast<int>(salt.size()), rounds, static_cast<int>(key.size()), key.data()) == 1;
    // Only a failed allocation inside the library gets here; an all-zero key then opens
    // nothing, and the bank reports it as a key that does not fit.
    if (!ok) key.fill(0);
    return key;
}

QByteArray bankSalt(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    QByteArray salt = file.read(kBankSaltSize);
    return salt.size() == kBankSaltSize ? salt : QByteArray();
}

QByteArray rawBankKey(const QString& path, const QByteArray& passphrase) {
    // SQLCipher takes such a passphrase as a ready key and stretches nothing.
    if (passphrase.startsWith("x'") || passphrase.startsWith("X'")) return {};
    const QByteArray salt = bankSalt(path);
    if (salt.isEmpty()) return {};
    const BankCipherKey key = pbkdf2HmacSha1(passphrase, salt, kBankKeyRounds);
    return "x'" +
           QByteArray(reinterpret_cast<const char*>(key.data()), static_cast<qsizetype>(key.size()))
               .toHex() +
           "'";
}
