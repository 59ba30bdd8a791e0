/*
 * Converts messages to and from framed bytes by walking their field tables. Encoding builds the
 * body first, since the header in front of it states the whole length. Decoding goes from
 * pickFrame, which checks the header, to readRecord, which fills a record field by field and stops
 * at the first value that does not fit. A body must be used up exactly to count as well formed.
 */
#include "protocol/codec.h"

#include "protocol/bytes.h"

namespace {

// Nothing marks fields or their kinds in the bytes, so both sides must agree on the order of the
// table. A list is its 2-byte count followed by its elements, each written by the same function.
void writeRecord(std::string& bytes, std::span<const FieldType> fields, const void* record) {
    for (const FieldType& field : fields) {
        switch (field.kind) {
        case FieldKind::Number:
            appendInt32(bytes, field.number(record));
            break;
        case FieldKind::Text:
            appendText(bytes, field.text(record));
            break;
        case FieldKind::List:
            appendUint16(bytes, static_cast<uint16_t>(field.count(record)));
            for (size_t index = 0; index < field.count(record); ++index) {
                writeRecord(bytes, field.elementFields(), field.element(record, index));
            }
            break;
        }
    }
}

std::string encodeBody(MessageView message) {
    std::string body;
    writeRecord(body, message.type().fields, message.record());
    return body;
}

bool readRecord(ByteReader& reader, std::span<const FieldType> fields, void* record);

/// Elements are added as they are read, so a false count cannot claim more memory than the bytes account for.
bool readList(ByteReader& reader, const FieldType& field, void* record) {
    const auto count = reader.readUint16();
    if (!count) {
        return false;
    }
    for (size_t index = 0; index < *count; ++index) {
        // Each element is read completely before the next is appended, so its address is not used
        // after the vector may have moved.
        if (!readRecord(reader, field.elementFields(), field.append(record))) {
            return false;
        }
    }
    return true;
}

bool readField(ByteReader& reader, const FieldType& field, void* record) {
    if (field.kind == FieldKind::Number) {
        const auto number = reader.readInt32();
        field.number(record) = number.value_or(0);
        return number.has_value();
    }
    if (field.kind == FieldKind::Text) {
        const auto text = reader.readText();
        // The text is copied out of the input here, so the record does not depend on the caller's
        // buffer.
        field.text(record) = text.value_or("");
        return text.has_value();
    }
    return readList(reader, field, record);
}

bool readRecord(ByteReader& reader, std::span<const FieldType> fields, void* record) {
    for (const FieldType& field : fields) {
        if (!readField(reader, field, record)) {
            return false;
        }
    }
    return true;
}

} // namespace

MessageFrame pickFrame(std::string_view bytes) {
    ByteReader reader(bytes);
    const auto stated = reader.readInt32();
    if (!stated) {
        return {.status = FrameStatus::Incomplete};
    }
    // A negative length turns into a huge one, -1 into 4294967295, and so fails the upper limit
    // below.
    const size_t length = static_cast<uint32_t>(*stated);
    if (length < messageHeaderSize || length > maxMessageSize) {
        return {.status = FrameStatus::BadLength};
    }
    // Tested after the limits, so a bad length is reported at once instead of as a wait for more
    // bytes.
    if (bytes.size() < length) {
        return {.status = FrameStatus::Incomplete};
    }
    // At least the 12 header bytes are present here, so value() cannot throw. Braced initializers
    // run in order, which puts the connection before the id, as on the wire.
    return {.status = FrameStatus::Whole,
            .connection = reader.readInt32().value(),
            .protId = reader.readInt32().value(),
            .length = length};
}

size_t encodedSize(MessageView message) {
    // Encodes the body just to measure it: a BindAccountReply, with its single number, takes 12 +
    // 4 = 16 bytes.
    return messageHeaderSize + encodeBody(message).size();
}

std::optional<std::string> encodeMessage(MessageView message, int connection) {
    const std::string body = encodeBody(message);
    const size_t length = messageHeaderSize + body.size();
    if (length > maxMessageSize) {
        return std::nullopt;
    }
    std::string bytes;
    appendInt32(bytes, static_cast<int32_t>(length));
    appendInt32(bytes, connection);
    appendInt32(bytes, message.protId());
    return bytes + body;
}

namespace {

/// The body of a whole frame, read into a new record of its type.
std::optional<AnyMessage> decodeFrame(std::string_view bytes, const MessageFrame& frame) {
    const MessageType* type = frame.status == FrameStatus::Whole ? findMessageType(frame.protId) : nullptr;
    if (!type) {
        return std::nullopt;
    }
    AnyMessage message(*type);
    // Cut to this frame, so that a damaged body cannot read on into the message behind it.
    ByteReader body(bytes.substr(messageHeaderSize, frame.length - messageHeaderSize));
    // Leftover bytes are refused as well: a BindAccountReply framed as 20 bytes would leave 4
    // unread.
    if (!readRecord(body, type->fields, message.record()) || !body.atEnd()) {
        return std::nullopt;
    }
    return message;
}

} // namespace

std::optional<AnyMessage> decodeMessage(std::string_view bytes) {
    return decodeFrame(bytes, pickFrame(bytes));
}

// Lists are appended to, not replaced, so elements already in the record would stay in front of
// the decoded ones.
size_t decodeOver(std::string_view bytes, const MessageType& type, void* record) {
    const MessageFrame frame = pickFrame(bytes);
    if (frame.status != FrameStatus::Whole || frame.protId != type.protId) {
        return 0;
    }
    ByteReader body(bytes.substr(messageHeaderSize, frame.length - messageHeaderSize));
    return readRecord(body, type.fields, record) && body.atEnd() ? frame.length : 0;
}

size_t decodeInto(std::string_view bytes, const MessageType& type, void* record) {
    const MessageFrame frame = pickFrame(bytes);
    const auto message = decodeFrame(bytes, frame);
    // Types are compared by address, so the caller must pass the catalogue's own entry; a copy of
    // it would never match.
    if (!message || &message->type() != &type) {
        return 0;
    }
    // Reached only after the whole body has been decoded into a separate record, which is what
    // keeps the target unchanged on failure.
    type.assign(record, message->record());
    // The length includes the header, so a caller can skip this many bytes to reach the next
    // message.
    return frame.length;
}
