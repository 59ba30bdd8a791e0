#pragma once

#include <bit>
#include <climits>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

// The values of both codecs: little-endian numbers, and texts as a 2-byte unsigned length and the bytes.

void appendUint16(std::string& bytes, uint16_t value);
void appendInt32(std::string& bytes, int32_t value);
void appendFloat(std::string& bytes, float value);

/// The length wraps above 65535 bytes; both codecs refuse a message long before that.
void appendText(std::string& bytes, std::string_view text);

/// Takes values off the front of a run of bytes. A read that would pass the end gives nothing.
class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : rest_(bytes) {}

    bool atEnd() const { return rest_.empty(); }

    std::optional<uint16_t> readUint16() {
        const auto value = readUnsigned<sizeof(uint16_t)>();
        return value ? std::optional(static_cast<uint16_t>(*value)) : std::nullopt;
    }
    std::optional<int32_t> readInt32() {
        const auto value = readUnsigned<sizeof(int32_t)>();
        return value ? std::optional(static_cast<int32_t>(*value)) : std::nullopt;
    }
    std::optional<float> readFloat();
    std::optional<std::string_view> readText();

private:
    std::optional<std::string_view> take(size_t count);

    /// Inline and in one load where the machine is little-endian too, as a battle's record is some thousands of these.
    template <size_t width>
    std::optional<uint32_t> readUnsigned() {
        if (width > rest_.size())
            return std::nullopt;
        uint32_t value = 0;
        if constexpr (std::endian::native == std::endian::little) {
            std::memcpy(&value, rest_.data(), width);
        } else {
            for (size_t index = 0; index < width; ++index)
                value |= uint32_t{static_cast<unsigned char>(rest_[index])} << (index * CHAR_BIT);
        }
        rest_.remove_prefix(width);
        return value;
    }

    std::string_view rest_;
};
