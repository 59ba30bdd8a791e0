#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "protocol/any_message.h"

// The wire codec (docs/wire-format.md). It keeps no state, so any thread may use it.

/// The sizes that both codecs share, in bytes.
namespace prot_impl {
inline constexpr size_t conf_buffer_size = 4096;
inline constexpr size_t conf_int_byte = 4;
inline constexpr size_t conf_int16_byte = 2;
inline constexpr size_t conf_float_byte = 4;
} // namespace prot_impl

/// The header holds the whole length, the connection field and the id.
inline constexpr size_t messageHeaderSize = 3 * prot_impl::conf_int_byte;
inline constexpr size_t maxMessageSize = prot_impl::conf_buffer_size;

enum class FrameStatus {
    Whole,
    /// More bytes are needed.
    Incomplete,
    /// The stated length is below the header or above maxMessageSize: the stream cannot be read any further.
    BadLength,
};

/// The header of the first message of a stream. The other members are set only for a whole message.
struct MessageFrame {
    FrameStatus status = FrameStatus::Incomplete;
    int connection = 0;
    int protId = 0;
    size_t length = 0;
};

/// Looks at the first message in the bytes.
MessageFrame pickFrame(std::string_view bytes);

/// The bytes that a message takes with its header, also when that is more than maxMessageSize.
size_t encodedSize(MessageView message);

/// The bytes of a message; nothing when they would be more than maxMessageSize.
std::optional<std::string> encodeMessage(MessageView message, int connection = 0);

/// The first message in the bytes; nothing when it is not whole, has an unknown id or is malformed.
std::optional<AnyMessage> decodeMessage(std::string_view bytes);

/// Decodes the first message in the bytes into a record of the type, in place, and gives the count of bytes read.
/// Gives 0, and leaves the record as it was, when the message is not whole, has another id or is malformed.
size_t decodeInto(std::string_view bytes, const MessageType& type, void* record);

template <ProtMessage T>
size_t decodeInto(std::string_view bytes, T& message) {
    return decodeInto(bytes, messageTypeOf<T>(), &message);
}

/// As decodeInto, but reads straight into a record that has its defaults, with no copy between: a malformed message
/// leaves it partly read, for the caller to throw away.
size_t decodeOver(std::string_view bytes, const MessageType& type, void* record);

template <ProtMessage T>
size_t decodeOver(std::string_view bytes, T& message) {
    return decodeOver(bytes, messageTypeOf<T>(), &message);
}
