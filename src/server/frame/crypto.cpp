/*
 * Wraps OpenSSL's digests, HMAC, random bytes and PBKDF2, so that callers get lower-case hex, and
 * an exception when an operation fails. A password's digest is stretched with a fresh salt into
 * one text of rounds, salt and hash; a check splits that text and stretches the offered digest
 * again with the same salt and rounds. The calls share no state here.
 */
#include "server/frame/crypto.h"

#include <array>
#include <span>
#include <stdexcept>

#include <fmt/core.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include "base/numbers.h"
#include "base/text.h"

namespace server {
namespace {

constexpr size_t saltBytes = 16;
constexpr size_t hashBytes = 32;

using Digest = std::array<unsigned char, EVP_MAX_MD_SIZE>;

const unsigned char* bytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

std::string toHex(std::span<const unsigned char> bytes) {
    std::string hex;
    for (unsigned char byte : bytes)
        hex += fmt::format("{:02x}", byte);
    return hex;
}

void check(bool succeeded) {
    if (!succeeded)
        throw std::runtime_error("a cryptographic operation failed");
}

std::string digestHex(const EVP_MD* kind, std::string_view text) {
    Digest digest;
    unsigned size = 0;
    check(EVP_Digest(text.data(), text.size(), digest.data(), &size, kind, nullptr) == 1);
    // Only the first `size` bytes have been written; the rest of the buffer is uninitialised and
    // must stay out of the hex.
    return toHex({digest.data(), size});
}

// The salt goes in as its hex characters, not as the bytes they encode: 16 random bytes make 32
// characters. Decoding it first would make the hashes already stored stop matching.
std::string stretch(std::string_view digest, std::string_view salt, int rounds) {
    std::array<unsigned char, hashBytes> hash;
    check(PKCS5_PBKDF2_HMAC(digest.data(), static_cast<int>(digest.size()), bytesOf(salt),
                            static_cast<int>(salt.size()), rounds, EVP_sha256(), hash.size(), hash.data()) == 1);
    return toHex(hash);
}

} // namespace

std::string md5Hex(std::string_view text) {
    return digestHex(EVP_md5(), text);
}

std::string sha256Hex(std::string_view text) {
    return digestHex(EVP_sha256(), text);
}

std::string signatureOf(std::string_view key, std::string_view text) {
    Digest digest;
    unsigned size = 0;
    check(HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), bytesOf(text), text.size(), digest.data(),
               &size) != nullptr);
    return toHex({digest.data(), size});
}

bool secretsMatch(std::string_view a, std::string_view b) {
    // Lengths come first, since CRYPTO_memcmp reads a.size() bytes from both.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

std::string randomHex(size_t byteCount) {
    std::vector<unsigned char> bytes(byteCount);
    check(RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) == 1);
    return toHex(bytes);
}

std::string hashPassword(std::string_view digest, int rounds) {
    const std::string salt = randomHex(saltBytes);
    // 1000 rounds give "1000$", 32 hex digits, "$" and 64 hex digits.
    return fmt::format("{}${}${}", rounds, salt, stretch(digest, salt, rounds));
}

bool passwordMatches(std::string_view digest, std::string_view storedHash) {
    const auto parts = splitText(storedHash, '$');
    if (parts.size() != 3)
        return false;
    const auto rounds = parseInt(parts[0]);
    // Rounds that are not a number leave the optional empty, which compares as less than 0, so the
    // dereference is never reached.
    return rounds > 0 && secretsMatch(stretch(digest, parts[1], *rounds), parts[2]);
}

} // namespace server
