#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "protocol/message.h"

// The catalogue describes every message as data, so that the codec, the log and tools walk fields without templates.
// It never changes and may be read from any thread.

enum class FieldKind { Number, Text, List };

struct ListType;

/// One field of a message or of a list's element. `record` is the address of the struct that holds the field,
/// and only the accessors of the field's own kind may be called.
struct FieldType {
    std::string_view name;
    FieldKind kind;
    size_t offset;
    const ListType* list = nullptr;

    int& number(void* record) const;
    int number(const void* record) const;

    std::string& text(void* record) const;
    const std::string& text(const void* record) const;

    /// The fields of each element of a list.
    std::span<const FieldType> elementFields() const;
    size_t count(const void* record) const;
    const void* element(const void* record, size_t index) const;
    /// Adds an element with its defaults to the end of a list and gives its address.
    void* append(void* record) const;
};

/// How to reach into a `std::vector` of one record type.
struct ListType {
    std::vector<FieldType> fields;
    size_t (*count)(const void* list);
    const void* (*element)(const void* list, size_t index);
    void* (*append)(void* list);
};

/// One message of the catalogue: its fields in wire order, and how to make, copy and destroy its struct.
struct MessageType {
    int protId;
    std::string_view name;
    const std::type_info* structType;
    std::vector<FieldType> fields;
    ResultIs resultIs;
    void* (*make)();
    void (*assign)(void* target, const void* source);
    void (*destroy)(void* record);
};

/// Every message, by ascending id.
std::span<const MessageType> messageCatalogue();

/// The message of an id; null for an id without a template.
const MessageType* findMessageType(int protId);

/// The message of a struct. Throws std::logic_error for a struct that was declared outside the catalogue.
const MessageType& messageTypeOf(int protId, const std::type_info& structType);

template <ProtMessage T>
const MessageType& messageTypeOf() {
    return messageTypeOf(T::protId, typeid(T));
}
