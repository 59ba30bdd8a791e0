#include "protocol/bytes.h"

#include <bit>
#include <climits>

namespace {

void appendUnsigned(std::string& bytes, uint32_t value, size_t width) {
    for (size_t index = 0; index < width; ++index) {
        bytes.push_back(static_cast<char>(value >> (index * CHAR_BIT)));
    }
}

} // namespace

void appendUint16(std::string& bytes, uint16_t value) {
    appendUnsigned(bytes, value, sizeof value);
}

void appendInt32(std::string& bytes, int32_t value) {
    appendUnsigned(bytes, static_cast<uint32_t>(value), sizeof value);
}

void appendFloat(std::string& bytes, float value) {
    appendInt32(bytes, std::bit_cast<int32_t>(value));
}

void appendText(std::string& bytes, std::string_view text) {
    appendUint16(bytes, static_cast<uint16_t>(text.size()));
    bytes += text;
}

std::optional<uint16_t> ByteReader::readUint16() {
    const auto value = readUnsigned(sizeof(uint16_t));
    return value ? std::optional(static_cast<uint16_t>(*value)) : std::nullopt;
}

std::optional<int32_t> ByteReader::readInt32() {
    const auto value = readUnsigned(sizeof(int32_t));
    return value ? std::optional(static_cast<int32_t>(*value)) : std::nullopt;
}

std::optional<float> ByteReader::readFloat() {
    const auto bits = readUnsigned(sizeof(float));
    return bits ? std::optional(std::bit_cast<float>(*bits)) : std::nullopt;
}

std::optional<std::string_view> ByteReader::readText() {
    const auto length = readUint16();
    return length ? take(*length) : std::nullopt;
}

std::optional<std::string_view> ByteReader::take(size_t count) {
    if (count > rest_.size()) {
        return std::nullopt;
    }
    const std::string_view taken = rest_.substr(0, count);
    rest_.remove_prefix(count);
    return taken;
}

std::optional<uint32_t> ByteReader::readUnsigned(size_t width) {
    const auto bytes = take(width);
    if (!bytes) {
        return std::nullopt;
    }
    uint32_t value = 0;
    for (size_t index = 0; index < width; ++index) {
        value |= uint32_t{static_cast<unsigned char>((*bytes)[index])} << (index * CHAR_BIT);
    }
    return value;
}
