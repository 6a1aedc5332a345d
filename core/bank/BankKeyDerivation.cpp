#include "core/bank/BankKeyDerivation.h"

#include <QFile>

// The block-level SHA-1 calls are deprecated as public API in OpenSSL 3 but stay available;
// the generic interfaces cannot restart a hash from a saved state, which is the point here.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <algorithm>
#include <cstring>
#include <openssl/sha.h>

namespace {

constexpr int kBlockSize = SHA_CBLOCK;
constexpr int kDigestSize = SHA_DIGEST_LENGTH;

void putBigEndian(unsigned char* out, unsigned int value) {
    out[0] = static_cast<unsigned char>(value >> 24);
    out[1] = static_cast<unsigned char>(value >> 16);
    out[2] = static_cast<unsigned char>(value >> 8);
    out[3] = static_cast<unsigned char>(value);
}

void putState(unsigned char* out, const SHA_CTX& state) {
    for (const auto& [offset, word] :
         {std::pair{0, state.h0}, std::pair{4, state.h1}, std::pair{8, state.h2},
          std::pair{12, state.h3}, std::pair{16, state.h4}})
        putBigEndian(out + offset, word);
}

// HMAC-SHA1 with the key's inner and outer pads hashed once, to start every MAC from.
struct HmacPads {
    SHA_CTX inner;
    SHA_CTX outer;

    explicit HmacPads(QByteArrayView key) {
        unsigned char block[kBlockSize] = {};
        if (key.size() > kBlockSize)
            SHA1(reinterpret_cast<const unsigned char*>(key.data()),
                 static_cast<std::size_t>(key.size()), block);
        else
            std::memcpy(block, key.data(), static_cast<std::size_t>(key.size()));
        unsigned char pad[kBlockSize];
        for (int i = 0; i < kBlockSize; ++i) pad[i] = block[i] ^ 0x36;
        SHA1_Init(&inner);
        SHA1_Update(&inner, pad, kBlockSize);
        for (int i = 0; i < kBlockSize; ++i) pad[i] = block[i] ^ 0x5c;
        SHA1_Init(&outer);
        SHA1_Update(&outer, pad, kBlockSize);
    }
};

// One PBKDF2 output block: U1 = HMAC(salt || index), Uk = HMAC(Uk-1), their XOR.
void pbkdf2Block(const HmacPads& pads, QByteArrayView salt, unsigned int index, int rounds,
                 unsigned char* out) {
    unsigned char u[kDigestSize];
    unsigned char number[4];
    putBigEndian(number, index);
    SHA_CTX state = pads.inner;
    SHA1_Update(&state, salt.data(), static_cast<std::size_t>(salt.size()));
    SHA1_Update(&state, number, sizeof number);
    SHA1_Final(u, &state);
    state = pads.outer;
    SHA1_Update(&state, u, kDigestSize);
    SHA1_Final(u, &state);
    std::memcpy(out, u, kDigestSize);

    // Every later message is one digest after a hashed pad: one block with its padding and
    // its length of 64 + 20 bytes in bits, the same for the inner and the outer hash.
    unsigned char block[kBlockSize] = {};
    block[kDigestSize] = 0x80;
    putBigEndian(block + kBlockSize - 4, (kBlockSize + kDigestSize) * 8);
    for (int round = 1; round < rounds; ++round) {
        std::memcpy(block, u, kDigestSize);
        state = pads.inner;
        SHA1_Transform(&state, block);
        putState(block, state);
        state = pads.outer;
        SHA1_Transform(&state, block);
        putState(u, state);
        for (int i = 0; i < kDigestSize; ++i) out[i] ^= u[i];
    }
}

}  // namespace

BankCipherKey pbkdf2HmacSha1(QByteArrayView passphrase, QByteArrayView salt, int rounds) {
    const HmacPads pads(passphrase);
    BankCipherKey key{};
    unsigned char block[kDigestSize];
    for (std::size_t done = 0, index = 1; done < key.size(); done += kDigestSize, ++index) {
        pbkdf2Block(pads, salt, static_cast<unsigned int>(index), rounds, block);
        std::copy_n(block, std::min<std::size_t>(kDigestSize, key.size() - done),
                    key.begin() + static_cast<std::ptrdiff_t>(done));
    }
    return key;
}

QByteArray rawBankKey(const QString& path, const QByteArray& passphrase) {
    // SQLCipher takes such a passphrase as a ready key and stretches nothing.
    if (passphrase.startsWith("x'") || passphrase.startsWith("X'")) return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray salt = file.read(kBankSaltSize);
    if (salt.size() != kBankSaltSize) return {};
    const BankCipherKey key = pbkdf2HmacSha1(passphrase, salt, kBankKeyRounds);
    return "x'" +
           QByteArray(reinterpret_cast<const char*>(key.data()), static_cast<qsizetype>(key.size()))
               .toHex() +
           "'";
}
