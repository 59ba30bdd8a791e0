#include "host/bridge/http.h"
#include "host/platform/platform.h"

#include <algorithm>
#include <array>
#include <span>

// The digests' own functions, not the EVP layer: its first use starts the library's providers, which brings 0.2 MiB of
// the library's pages into memory beyond those that the web library's start brings in.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/md5.h>
#include <openssl/sha.h>

namespace {

std::string toHex(std::span<const unsigned char> bytes) {
    std::string text;
    for (unsigned char byte : bytes)
        text += fmt::format("{:02x}", byte);
    return text;
}

using Sha256 = std::array<unsigned char, SHA256_DIGEST_LENGTH>;

Sha256 sha256(std::span<const std::string_view> parts) {
    SHA256_CTX context;
    SHA256_Init(&context);
    for (std::string_view part : parts)
        SHA256_Update(&context, part.data(), part.size());
    Sha256 digest;
    SHA256_Final(digest.data(), &context);
    return digest;
}

/// HMAC as RFC 2104 defines it, over SHA-256's 64-byte blocks.
Sha256 hmacSha256(std::string_view key, std::string_view text) {
    constexpr size_t blockSize = SHA256_CBLOCK;
    std::array<unsigned char, blockSize> block{};
    if (key.size() > blockSize) {
        const Sha256 hashedKey = sha256(std::array{key});
        std::ranges::copy(hashedKey, block.begin());
    } else {
        std::ranges::copy(key, block.begin());
    }
    const auto padded = [&block](unsigned char pad) {
        std::string result(blockSize, '\0');
        std::ranges::transform(block, result.begin(), [pad](unsigned char byte) { return char(byte ^ pad); });
        return result;
    };
    const Sha256 inner = sha256(std::array<std::string_view, 2>{padded(0x36), text});
    const std::string_view innerText(reinterpret_cast<const char*>(inner.data()), inner.size());
    return sha256(std::array<std::string_view, 2>{padded(0x5c), innerText});
}

} // namespace

std::string CQZMD5Digest(std::string_view text) {
    MD5_CTX context;
    MD5_Init(&context);
    MD5_Update(&context, text.data(), text.size());
    std::array<unsigned char, MD5_DIGEST_LENGTH> digest;
    MD5_Final(digest.data(), &context);
    return toHex(digest);
}

std::string CQZgameEncryption(std::string_view text) {
    return toHex(hmacSha256(host::platform::settings().signatureKey, text));
}
