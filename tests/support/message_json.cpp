/*
 * Builds a protocol message from JSON text and compares a message with JSON text, both by walking
 * the field descriptions of the message's type. Filling and matching recurse alike, since a list's
 * elements are records with fields of their own. Fields that the JSON leaves out are neither set
 * nor compared.
 */
#include "support/message_json.h"

#include <algorithm>
#include <stdexcept>

#include <nlohmann/json.hpp>

using nlohmann::json;

namespace {

// Empty text means an object without fields; json::parse would throw on it.
json parseObject(std::string_view text) {
    return text.empty() ? json::object() : json::parse(text);
}

const FieldType& fieldNamed(std::span<const FieldType> fields, const std::string& name) {
    const auto field = std::ranges::find(fields, name, &FieldType::name);
    if (field == fields.end())
        throw std::runtime_error("the message has no field " + name);
    return *field;
}

void fill(void* record, std::span<const FieldType> fields, const json& object) {
    for (const auto& [name, value] : object.items()) {
        const FieldType& field = fieldNamed(fields, name);
        if (field.kind == FieldKind::Number)
            field.number(record) = value.get<int>();
        else if (field.kind == FieldKind::Text)
            field.text(record) = value.get<std::string>();
        else
            for (const json& element : value)
                fill(field.append(record), field.elementFields(), element);
    }
}

// Declared ahead because it and fieldMatches call each other.
bool matches(const void* record, std::span<const FieldType> fields, const json& object);

bool fieldMatches(const void* record, const FieldType& field, const json& value) {
    if (field.kind == FieldKind::Number)
        return value == field.number(record);
    if (field.kind == FieldKind::Text)
        return value == field.text(record);
    // Unequal lengths settle it before an element is touched, so the index stays inside both
    // lists. Elements are compared in order, and each may be given in part: [{}, {}] matches any
    // list of two.
    bool same = value.size() == field.count(record);
    for (size_t index = 0; same && index < value.size(); ++index)
        same = matches(field.element(record, index), field.elementFields(), value[index]);
    return same;
}

bool matches(const void* record, std::span<const FieldType> fields, const json& object) {
    for (const auto& [name, value] : object.items())
        if (!fieldMatches(record, fieldNamed(fields, name), value))
            return false;
    return true;
}

} // namespace

AnyMessage messageFromJson(int protId, std::string_view fields) {
    const MessageType* type = findMessageType(protId);
    if (!type)
        throw std::runtime_error("there is no message " + std::to_string(protId));
    AnyMessage message(*type);
    fill(message.record(), type->fields, parseObject(fields));
    return message;
}

bool hasFields(MessageView message, std::string_view fields) {
    return matches(message.record(), message.type().fields, parseObject(fields));
}
