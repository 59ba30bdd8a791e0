/*
 * Turns messages into log lines and manages the record behind an AnyMessage. Making, copying and
 * destroying go through the function pointers of the MessageType, so no message struct is named
 * here. For the log, describeRecord and describeValue call each other down through nested lists.
 */
#include "protocol/any_message.h"

#include <algorithm>
#include <array>
#include <utility>

#include <fmt/core.h>

namespace {

constexpr std::array<std::string_view, 4> secretFields = {"passwd", "sign", "idfa", "deviceIdentification"};

/// Control characters are escaped, so that a player's text cannot forge a line of the log.
std::string quotedForLog(std::string_view text) {
    std::string line = "\"";
    for (const char byte : text) {
        // Without the cast, bytes from 0x80 up would be negative where char is signed, and UTF-8
        // text would be escaped. A newline becomes \x0a, and a backslash is escaped so that a
        // typed \x0a still looks different.
        if (static_cast<unsigned char>(byte) < ' ' || byte == '"' || byte == '\\') {
            line += fmt::format("\\x{:02x}", static_cast<unsigned char>(byte));
        } else {
            line += byte;
        }
    }
    return line + '"';
}

std::string describeRecord(std::span<const FieldType> fields, const void* record);

std::string describeValue(const FieldType& field, const void* record) {
    // Tested before the kind, so a number or list of such a name is masked too, at any depth.
    if (isSecretField(field.name)) {
        return "***";
    }
    if (field.kind == FieldKind::Number) {
        return std::to_string(field.number(record));
    }
    if (field.kind == FieldKind::Text) {
        return quotedForLog(field.text(record));
    }
    std::string elements;
    for (size_t index = 0; index < field.count(record); ++index) {
        elements += (index == 0 ? "" : ", ") + describeRecord(field.elementFields(), field.element(record, index));
    }
    return '[' + elements + ']';
}

std::string describeRecord(std::span<const FieldType> fields, const void* record) {
    std::string entries;
    for (const FieldType& field : fields) {
        entries += fmt::format("{}{} = {}", entries.empty() ? "" : ", ", field.name, describeValue(field, record));
    }
    return '{' + entries + '}';
}

} // namespace

AnyMessage::AnyMessage(const MessageType& type) : type_(&type), record_(type.make()) {}

// The delegated constructor has finished by the time assign runs, so the destructor still releases
// the record if assign throws.
AnyMessage::AnyMessage(MessageView message) : AnyMessage(message.type()) {
    type_->assign(record_, message.record());
}

AnyMessage::AnyMessage(const AnyMessage& other) : AnyMessage(MessageView(other.type(), other.record())) {}

// The source keeps its type, because its destructor still calls destroy through it.
AnyMessage::AnyMessage(AnyMessage&& other) noexcept
    : type_(other.type_), record_(std::exchange(other.record_, nullptr)) {}

// The parameter is already a copy or a moved message, so a copy that throws leaves this one
// untouched. After the swap the old record is destroyed with the parameter.
AnyMessage& AnyMessage::operator=(AnyMessage other) noexcept {
    std::swap(type_, other.type_);
    std::swap(record_, other.record_);
    return *this;
}

AnyMessage::~AnyMessage() {
    type_->destroy(record_);
}

std::string describeMessage(MessageView message) {
    const MessageType& type = message.type();
    return fmt::format("{} {} {}", type.protId, type.name, describeRecord(type.fields, message.record()));
}

bool isSecretField(std::string_view name) {
    return std::ranges::find(secretFields, name) != secretFields.end();
}
