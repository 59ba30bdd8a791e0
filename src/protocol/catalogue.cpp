/*
 * Builds the sorted table of message types on first use and looks types up in it by id. The
 * FieldType accessors reach a field by adding its offset to the record's address, and list fields
 * pass that address on to the functions of their ListType. The cast to int or string is unchecked,
 * so callers must test the field's kind first.
 */
#include "protocol/catalogue.h"

#include <algorithm>
#include <stdexcept>

#include "protocol/reflect.h"

namespace {

void* addressOf(const FieldType& field, void* record) {
    // The offset counts bytes, so the addition has to be done on a byte pointer.
    return static_cast<std::byte*>(record) + field.offset;
}

const void* addressOf(const FieldType& field, const void* record) {
    return static_cast<const std::byte*>(record) + field.offset;
}

} // namespace

int& FieldType::number(void* record) const {
    return *static_cast<int*>(addressOf(*this, record));
}

int FieldType::number(const void* record) const {
    return *static_cast<const int*>(addressOf(*this, record));
}

std::string& FieldType::text(void* record) const {
    return *static_cast<std::string*>(addressOf(*this, record));
}

const std::string& FieldType::text(const void* record) const {
    return *static_cast<const std::string*>(addressOf(*this, record));
}

std::span<const FieldType> FieldType::elementFields() const {
    return list->fields;
}

size_t FieldType::count(const void* record) const {
    return list->count(addressOf(*this, record));
}

const void* FieldType::element(const void* record, size_t index) const {
    return list->element(addressOf(*this, record), index);
}

void* FieldType::append(void* record) const {
    // The address is good only until the next append, which may move the vector's elements.
    return list->append(addressOf(*this, record));
}

std::span<const MessageType> messageCatalogue() {
    // Never destroyed: messages held by static objects need their types until the process ends.
    static const auto* const catalogue = [] {
        auto* types = new std::vector<MessageType>;
        for (const auto& messagesOfHeader : declaredMessages()) {
            for (const DeclaredMessage& message : messagesOfHeader)
                types->push_back(message.reflect(message.name));
        }
        // The binary search in findMessageType relies on this order.
        std::ranges::sort(*types, {}, &MessageType::protId);
        return types;
    }();
    return *catalogue;
}

const MessageType* findMessageType(int protId) {
    // A battle's record is dozens of messages of a few kinds in a row.
    thread_local const MessageType* last = nullptr;
    // Each thread has its own last hit, so no lock is needed, and the pointer stays valid because
    // the catalogue never changes. An unknown id is not remembered and leaves the last hit in
    // place.
    if (last && last->protId == protId)
        return last;
    const auto catalogue = messageCatalogue();
    const auto found = std::ranges::lower_bound(catalogue, protId, {}, &MessageType::protId);
    // The search gives the first id that is not smaller: with only 711 and 775 in the table, 712
    // would land on 775, so the id has to be compared again.
    if (found == catalogue.end() || found->protId != protId)
        return nullptr;
    last = &*found;
    return last;
}

const MessageType& messageTypeOf(int protId, const std::type_info& structType) {
    const MessageType* type = findMessageType(protId);
    // The struct is compared as well as the id, so a different struct that reuses a catalogued id
    // is refused rather than read with the wrong offsets.
    if (!type || *type->structType != structType) {
        throw std::logic_error("message " + std::to_string(protId) + " is not declared under protocol/messages/");
    }
    return *type;
}
