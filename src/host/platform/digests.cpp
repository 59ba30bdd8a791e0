#include "host/bridge/http.h"
#include "host/platform/platform.h"

#include <array>
#include <openssl/evp.h>
#include <openssl/hmac.h>

namespace {

struct Digest {
    std::array<unsigned char, EVP_MAX_MD_SIZE> bytes{};
    unsigned size = 0;

    std::string hex() const {
        std::string text;
        for (unsigned index = 0; index < size; ++index)
            text += fmt::format("{:02x}", bytes[index]);
        return text;
    }
};

} // namespace

std::string CQZMD5Digest(std::string_view text) {
    Digest digest;
    EVP_Digest(text.data(), text.size(), digest.bytes.data(), &digest.size, EVP_md5(), nullptr);
    return digest.hex();
}

std::string CQZgameEncryption(std::string_view text) {
    const std::string& key = host::platform::settings().signatureKey;
    Digest digest;
    HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(text.data()),
         text.size(), digest.bytes.data(), &digest.size);
    return digest.hex();
}
