/*
 * Keeps one shared record per message id and hands framing and decoding to the codec. Lookups by
 * number ask the catalogue first, so an unknown id never adds an entry to the map.
 */
#include "protocol/registry.h"

#include <algorithm>
#include <unordered_map>

#include "base/game_state.h"
#include "base/log.h"

namespace {

/// Records are made on first use and never move.
GameState<std::unordered_map<int, AnyMessage>> protDict;

} // namespace

AnyMessage* QZProtGet(int protId) {
    const MessageType* type = findMessageType(protId);
    return type ? &QZProtGet(*type) : nullptr;
}

AnyMessage& QZProtGet(const MessageType& type) {
    // An existing record is returned untouched; defaults are built only on the first use of an id.
    return protDict->try_emplace(type.protId, type).first->second;
}

std::optional<AnyMessage> QZProtGetBase(int protId) {
    const MessageType* type = findMessageType(protId);
    return type ? std::optional(AnyMessage(*type)) : std::nullopt;
}

MessageFrame QZProtPick(std::string_view buffer) {
    return pickFrame(buffer);
}

size_t QZProtRead(std::string_view buffer, AnyMessage& prot) {
    return decodeInto(buffer, prot.type(), prot.record());
}

void QZPrintProtDict() {
    // This also creates the records that were not used before, with their defaults.
    for (const MessageType& type : messageCatalogue()) {
        const std::string rule = fmt::format("---------- {} ----------", type.protId);
        logInfo("{0}\n{1}\n{0}", rule, describeMessage(QZProtGet(type)));
    }
}

bool QZCheckProtEq(MessageView prot1, MessageView prot2) {
    const auto alike = [](const FieldType& a, const FieldType& b) { return a.name == b.name && a.kind == b.kind; };
    // Field order and offsets do not count, and for lists the element fields are not compared.
    return std::ranges::is_permutation(prot1.type().fields, prot2.type().fields, alike);
}
