/*
 * Writes numbers and texts onto the end of a string and takes floats and texts back off a
 * ByteReader. Signed and float values travel as their 32-bit patterns through one unsigned writer.
 */
#include "protocol/bytes.h"

#include <bit>
#include <climits>

namespace {

void appendUnsigned(std::string& bytes, uint32_t value, size_t width) {
    for (size_t index = 0; index < width; ++index) {
        // Lowest byte first on any machine: 0x1234 with a width of 2 gives 34 12.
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

std::optional<float> ByteReader::readFloat() {
    const auto bits = readUnsigned<sizeof(float)>();
    return bits ? std::optional(std::bit_cast<float>(*bits)) : std::nullopt;
}

std::optional<std::string_view> ByteReader::readText() {
    const auto length = readUint16();
    return length ? take(*length) : std::nullopt;
}

// A failed take consumes nothing, though readText has by then consumed the length. The view points
// into the caller's bytes, which must outlive it.
std::optional<std::string_view> ByteReader::take(size_t count) {
    if (count > rest_.size()) {
        return std::nullopt;
    }
    const std::string_view taken = rest_.substr(0, count);
    rest_.remove_prefix(count);
    return taken;
}
