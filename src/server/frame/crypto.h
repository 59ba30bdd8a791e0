#pragma once

#include <string>
#include <string_view>

namespace server {

/// Lower-case hex digests.
std::string md5Hex(std::string_view text);
std::string sha256Hex(std::string_view text);

/// The request signature of a text: its HMAC-SHA256 under the key, in lower-case hex.
std::string signatureOf(std::string_view key, std::string_view text);

/// Compares secrets in a time that does not tell where they differ.
bool secretsMatch(std::string_view a, std::string_view b);

/// Unpredictable bytes, in hex.
std::string randomHex(size_t byteCount);

/// A salted hash of a password digest, fit to be stored, stretched over `rounds` rounds of HMAC-SHA256. It names its
/// rounds, so that a stored hash keeps being checked with those it was made with.
std::string hashPassword(std::string_view digest, int rounds);
bool passwordMatches(std::string_view digest, std::string_view storedHash);

} // namespace server
