/*
 * Splits the fuzzer's bytes into frames and holds the message codec to its rules on each one,
 * above all that a decoded message encodes back to the very bytes it came from.
 */
#include "fuzz_target.h"
#include "protocol/codec.h"

namespace {

void checkMessage(std::string_view bytes, const MessageFrame& frame) {
    const MessageType* type = findMessageType(frame.protId);
    if (!type) {
        require(!decodeMessage(bytes), "an unknown id is refused");
        return;
    }
    AnyMessage record(*type);
    if (decodeInto(bytes, *type, record.record()) == 0) {
        // Records are compared through their encoding, here against a fresh one of the same type.
        require(encodeMessage(record) == encodeMessage(AnyMessage(*type)), "a failed decode changes nothing");
        return;
    }
    require(encodeMessage(record, frame.connection) == bytes.substr(0, frame.length), "a message encodes as it came");
    require(describeMessage(record).find('\n') == std::string::npos, "a message is one line of the log");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view stream(reinterpret_cast<const char*>(data), size);
    for (MessageFrame frame = pickFrame(stream); frame.status == FrameStatus::Whole; frame = pickFrame(stream)) {
        require(frame.length >= messageHeaderSize && frame.length <= stream.size(), "a frame lies inside the stream");
        checkMessage(stream, frame);
        // The check on the header size above also ensures that the stream shrinks here, so the
        // loop ends.
        stream.remove_prefix(frame.length);
    }
    require(!decodeMessage(stream), "a message that is not whole is refused");
    return 0;
}
