#include "core/bank/BankKeyDerivation.h"

#include <QFile>

#include <openssl/evp.h>

namespace {

// The salt the shipped bank starts with, and the key the default passphrase stretches to
// with it. Both inputs are public and fixed for the released file, and stretching them costs
// every start about 30 ms: the key is kept instead. Another passphrase or another file is
// stretched.
constexpr char kShippedSalt[] = "2705f572bbcf1acf8f0aa41748fe1c90";
constexpr char kShippedDefaultKey[] =
    "826b470e1703ef3571ae3709ef0fb904a0571d55bb832419dd1018a4551e79ce";

}  // namespace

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
    if (passphrase == kDefaultBankKey && salt.toHex() == kShippedSalt)
        return "x'" + QByteArray(kShippedDefaultKey) + "'";
    const BankCipherKey key = pbkdf2HmacSha1(passphrase, salt, kBankKeyRounds);
    return "x'" +
           QByteArray(reinterpret_cast<const char*>(key.data()), static_cast<qsizetype>(key.size()))
               .toHex() +
           "'";
}
