#pragma once

#include <string_view>

#include "protocol/codec.h"

// The client's one shared record per message id. It is game state: for the game's thread only.

/// The shared record of an id, or null for an id without a template. Senders fill it and receipts overwrite it;
/// values stay from one use to the next, so a handler copies what it wants to keep.
AnyMessage* QZProtGet(int protId);

/// The shared record of a message of the catalogue.
AnyMessage& QZProtGet(const MessageType& type);

template <ProtMessage T>
T& QZProtGet() {
    return *static_cast<T*>(QZProtGet(messageTypeOf<T>()).record());
}

/// A record with the defaults of an id; nothing for an id without a template.
std::optional<AnyMessage> QZProtGetBase(int protId);

template <ProtMessage T>
T QZProtGetBase() {
    return T{};
}

/// The connection field, id and length of the first message in the bytes, when its status says that it is whole.
MessageFrame QZProtPick(std::string_view buffer);

/// Decodes the first message in the bytes into `prot`, in place. Gives the count of bytes read,
/// or 0 for a failure, which leaves `prot` as it was.
size_t QZProtRead(std::string_view buffer, AnyMessage& prot);

/// Logs every shared record with its present values.
void QZPrintProtDict();

/// Whether two messages have the same field names, with the same kind under each name.
bool QZCheckProtEq(MessageView prot1, MessageView prot2);
