#pragma once

#include <cstdint>

// Arithmetic modulo the Mersenne prime 2^61 - 1. Exact like the integers, but every value fits
// in 64 bits however long the computation.
namespace prime_field {

inline constexpr std::uint64_t kPrime = (std::uint64_t{1} << 61) - 1;

inline std::uint64_t add(std::uint64_t a, std::uint64_t b) {
    const std::uint64_t sum = a + b;
    return sum >= kPrime ? sum - kPrime : sum;
}

inline std::uint64_t subtract(std::uint64_t a, std::uint64_t b) {
    return a >= b ? a - b : a + kPrime - b;
}

inline std::uint64_t multiply(std::uint64_t a, std::uint64_t b) {
    __extension__ using Wide = unsigned __int128;
    const Wide product = static_cast<Wide>(a) * b;
    // 2^61 = 1 modulo the prime, so the high part folds onto the low part.
    const std::uint64_t folded =
        static_cast<std::uint64_t>(product & kPrime) + static_cast<std::uint64_t>(product >> 61);
    return folded >= kPrime ? folded - kPrime : folded;
}

// a^(p-2) = 1/a for a not 0 (Fermat).
inline std::uint64_t inverse(std::uint64_t a) {
    std::uint64_t result = 1;
    for (std::uint64_t e = kPrime - 2; e != 0; e >>= 1) {
        if (e & 1) result = multiply(result, a);
        a = multiply(a, a);
    }
    return result;
}

}  // namespace prime_field
