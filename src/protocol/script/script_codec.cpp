/*
 * Encodes and decodes messages made of a length, an id and entries that each hold a field index
 * and a value. QZProtNormalize() numbers the fields of a template and stores the record in a map
 * shared by all calls. Setting a value updates that record and appends to its buffer, and packing
 * fills in the length last. Unpacking needs the same record to exist already, because the wire
 * carries indices but neither names nor kinds.
 */
#include "protocol/script/script_codec.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "base/game_state.h"
#include "base/log.h"
#include "protocol/bytes.h"

namespace {

constexpr size_t lengthSize = prot_impl::conf_int16_byte;
constexpr size_t idSize = prot_impl::conf_int_byte;
// In the long form a four-byte length follows the short field, so the id starts after both.
constexpr size_t longLengthSize = lengthSize + prot_impl::conf_int_byte;
constexpr size_t freeBytesInFront = prot_impl::conf_int_byte;
/// A greater length would turn negative, which marks the long form.
constexpr size_t maxShortLength = std::numeric_limits<int16_t>::max();

constexpr std::string_view idFieldName = "protId";
// Index 1 belongs to the id, so the other fields are numbered from 2.
constexpr int idFieldIndex = 1;

GameState<std::map<int, struct_prot>> QZProtocol;

bool isWhole(double number) {
    return number == std::floor(number);
}

template <class Number>
bool fitsIn(double number) {
    return number >= std::numeric_limits<Number>::lowest() && number <= std::numeric_limits<Number>::max();
}

std::optional<int> indexOfField(const struct_prot& prot, std::string_view name) {
    for (const auto& [index, field] : prot.prot) {
        if (field.name == name) {
            return index;
        }
    }
    return std::nullopt;
}

// Sorting by name makes the numbering independent of the order in the template. Entries with a
// numeric key are left out.
std::vector<ScriptField> fieldsByName(const ScriptRecord& prot) {
    std::vector<ScriptField> fields;
    for (const ScriptEntry& entry : prot) {
        if (const auto* name = std::get_if<std::string>(&entry.key)) {
            fields.push_back({*name, entry.value});
        }
    }
    std::ranges::stable_sort(fields, {}, &ScriptField::name);
    return fields;
}

// Whole numbers go out as int32 and fractions as float: 3 and 2.5 are accepted, while 3000000000
// is whole but beyond int32 and is refused. NaN and infinity fail both tests.
bool appendNumber(std::string& bytes, double number) {
    if (isWhole(number) && fitsIn<int32_t>(number)) {
        appendInt32(bytes, static_cast<int32_t>(number));
        return true;
    }
    if (!isWhole(number) && fitsIn<float>(number)) {
        appendFloat(bytes, static_cast<float>(number));
        return true;
    }
    return false;
}

/// False for a value that could not be read back.
bool appendValue(std::string& bytes, const ScriptValue& value) {
    if (const auto* number = std::get_if<double>(&value)) {
        return appendNumber(bytes, *number);
    }
    if (const auto* text = std::get_if<std::string>(&value)) {
        appendText(bytes, *text);
        return true;
    }
    // A nested record travels as its text form. Parsing it at once refuses what the reader would
    // reject, such as nesting that is too deep. By then `bytes` already holds the text, so the
    // caller must drop it on failure.
    const std::string text = serialize(value);
    appendText(bytes, text);
    return parseScriptRecord(text).has_value();
}

// After a reset the buffer holds 6 bytes. An int entry adds 2 for the index and 4 for the value,
// which makes 12, so `bufferSize` must be at least 16.
bool hasRoomFor(const struct_prot& prot, const std::string& entry) {
    const size_t length = prot.buffer.size() + entry.size();
    return length + freeBytesInFront <= prot.bufferSize && length <= maxShortLength;
}

/// The wire does not say what kind a value is: the reader goes by the value that the field holds now.
std::optional<ScriptValue> readValueLike(ByteReader& reader, const ScriptValue& current) {
    if (const auto* number = std::get_if<double>(&current)) {
        // A failed read stays empty through the conversion to optional<double>, so cut-off data is
        // reported and not read as 0.
        return isWhole(*number) ? std::optional<double>(reader.readInt32()) : std::optional<double>(reader.readFloat());
    }
    const auto text = reader.readText();
    if (!text) {
        return std::nullopt;
    }
    if (std::holds_alternative<std::string>(current)) {
        return std::string(*text);
    }
    return parseScriptRecord(*text);
}

// Entries before a bad one are already stored in `fields` when this fails, so callers pass a copy.
// If an index comes twice, the later value wins.
bool readEntries(ByteReader& reader, std::map<int, ScriptField>& fields) {
    while (!reader.atEnd()) {
        const auto index = reader.readUint16();
        const auto field = index ? fields.find(*index) : fields.end();
        if (field == fields.end()) {
            logWarning("QZProtUnpack error: idx is error.");
            return false;
        }
        auto value = readValueLike(reader, field->second.value);
        if (!value) {
            return false;
        }
        field->second.value = std::move(*value);
    }
    return true;
}

struct StatedLength {
    int length;
    size_t idOffset;
};

std::optional<StatedLength> readLength(std::string_view bytes) {
    ByteReader reader(bytes);
    const auto shortLength = reader.readUint16();
    if (!shortLength) {
        return std::nullopt;
    }
    // A length up to 32767 is the short form. Anything greater only selects the long form, and its
    // own value is dropped.
    if (*shortLength <= maxShortLength) {
        return StatedLength{*shortLength, lengthSize};
    }
    logDebug("QZProtUnpack: bufferLength too long, use 4 byte to restore.");
    const auto longLength = reader.readInt32();
    return longLength ? std::optional(StatedLength{*longLength, longLengthSize}) : std::nullopt;
}

} // namespace

// The buffer starts with room for the length only; QZProtReset() adds the id. A record that exists
// is overwritten in its map node, so pointers to it then see the new, empty one.
struct_prot& QZDefProt(int protId, size_t protBufSize) {
    return (*QZProtocol)[protId] = {.protId = protId, .bufferSize = protBufSize, .buffer = std::string(lengthSize, 0)};
}

struct_prot& QZProtNormalize(const ScriptRecord& prot, int protId) {
    struct_prot& record = QZDefProt(protId);
    record.prot[idFieldIndex] = {std::string(idFieldName), static_cast<double>(protId)};
    QZProtReset(record);

    logDebug("QZProtNormalize info: protId={}", protId);
    int index = idFieldIndex;
    for (ScriptField& field : fieldsByName(prot)) {
        logDebug("{} = {}", field.name, isSecretField(field.name) ? "***" : serialize(field.value));
        // The index advances even for the id's own entry, which leaves a gap. Fields count,
        // itemId, protId and result get 2, 3, none and 5. Both ends must number alike, so keep the
        // gap.
        ++index;
        if (field.name != idFieldName) {
            record.prot[index] = std::move(field);
        }
    }
    return record;
}

struct_prot* QZGetProtById(int protId) {
    const auto found = QZProtocol->find(protId);
    return found == QZProtocol->end() ? nullptr : &found->second;
}

size_t QZProtGetBufferSize(int protId) {
    const struct_prot* prot = QZGetProtById(protId);
    return prot ? prot->bufferSize : 0;
}

size_t QZProtGetBufferLength(int protId) {
    const struct_prot* prot = QZGetProtById(protId);
    return prot ? prot->buffer.size() : 0;
}

// The pointer leads into the field map: QZDefProt(), QZProtNormalize() and a successful
// QZProtUnpack() for the same id replace that map and end it.
const ScriptValue* QZProtGetValueByName(const struct_prot* prot, std::string_view name) {
    if (!prot) {
        logWarning("QZProtGetValueByName errror: prot is nil or prot.prot is nil.");
        return nullptr;
    }
    const auto index = indexOfField(*prot, name);
    if (!index) {
        logWarning("QZProtGetValueByName error: the param:name({}) not in this prot.", name);
        return nullptr;
    }
    return &prot->prot.at(*index).value;
}

void QZProtReset(struct_prot& prot) {
    // Cuts off the id and all entries but keeps the length bytes, which QZProtPack() overwrites.
    // The stored field values stay as they are.
    prot.buffer.resize(lengthSize);
    appendInt32(prot.buffer, prot.protId);
}

bool QZProtSetValueByName(struct_prot* prot, std::string_view name, const ScriptValue& value) {
    if (!prot) {
        logWarning("QZProtSetValueByName error: prot is nil.");
        return false;
    }
    const auto index = indexOfField(*prot, name);
    if (!index) {
        logWarning("QZProtSetValueByName error: the param:name is not in this prot");
        return false;
    }
    ScriptValue& current = prot->prot.at(*index).value;
    // Compares only the kind (number, text or record), so a fraction may replace a whole number.
    if (value.index() != current.index()) {
        logWarning("QZProtSetValueByName error: param:value with the define value type is not the same.");
        return false;
    }
    // The entry is built apart from the message, so a refused value leaves no partial bytes in the
    // buffer.
    std::string entry;
    appendUint16(entry, static_cast<uint16_t>(*index));
    if (!appendValue(entry, value)) {
        logWarning("QZProtSetValueByName error: the param:value's type error");
        return false;
    }
    if (!hasRoomFor(*prot, entry)) {
        return false;
    }
    // Nothing is stored until every check has passed. Setting a field twice in one message appends
    // two entries.
    current = value;
    prot->buffer += entry;
    return true;
}

std::string_view QZProtPack(struct_prot& prot) {
    std::string length;
    // The length counts its own two bytes: a message with only an id has length 6. hasRoomFor()
    // keeps it out of the long form's range.
    appendUint16(length, static_cast<uint16_t>(prot.buffer.size()));
    prot.buffer.replace(0, lengthSize, length);
    return prot.buffer;
}

std::optional<UnpackedProt> QZProtUnpack(std::string_view bytes) {
    const auto stated = readLength(bytes);
    // The long form's length is signed, so the comparison must be sign-aware. A negative length
    // passes here and is caught by the next check.
    if (!stated || std::cmp_less(bytes.size(), stated->length)) {
        logDebug("QZProtUnpack: buffer is not a full prot, unpack next time.");
        return std::nullopt;
    }
    // The length must cover its own field and the id: at least 6 in the short form and 10 in the
    // long one. This is also why value() below cannot fail.
    if (std::cmp_less(stated->length, stated->idOffset + idSize)) {
        return std::nullopt;
    }
    const auto length = static_cast<size_t>(stated->length);
    // The reader ends at the stated length, so bytes of a following message are not taken for
    // entries.
    ByteReader reader(bytes.substr(stated->idOffset, length - stated->idOffset));
    struct_prot* record = QZGetProtById(reader.readInt32().value());
    if (!record) {
        return std::nullopt;
    }
    // Entries are read into a copy that replaces the fields only after the last one succeeds.
    auto fields = record->prot;
    if (!readEntries(reader, fields)) {
        return std::nullopt;
    }
    record->prot = std::move(fields);
    return UnpackedProt{record->protId, length};
}
