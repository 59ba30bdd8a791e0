#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "protocol/codec.h"
#include "protocol/script/script_value.h"

// The script codec (docs/wire-format.md): messages of numbered field entries. The connection does not use it.
// To encode, call QZProtNormalize once per id; then, for each message, QZProtReset, QZProtSetValueByName for each
// field to send, and QZProtPack. Its records are game state: for the game's thread only.

struct ScriptField {
    std::string name;
    ScriptValue value;
};

/// The codec record of one message id.
struct struct_prot {
    int protId = -1;
    /// Four of these bytes are kept free in front of the message.
    size_t bufferSize = 0;
    /// The message so far, from its length field on; the next entry goes at the end.
    std::string buffer;
    /// The fields by their index on the wire.
    std::map<int, ScriptField> prot;
};

struct UnpackedProt {
    int protId;
    size_t length;
};

/// Makes the empty codec record of an id, in place of an earlier one.
struct_prot& QZDefProt(int protId, size_t protBufSize = prot_impl::conf_buffer_size);

/// Makes the codec record of a template and numbers its fields. toScriptRecord() gives a message's template.
struct_prot& QZProtNormalize(const ScriptRecord& prot, int protId);

/// The codec record of an id, or null.
struct_prot* QZGetProtById(int protId);

/// The size of an id's buffer; 0 without a codec record.
size_t QZProtGetBufferSize(int protId);

/// The bytes written for an id so far; 0 without a codec record.
size_t QZProtGetBufferLength(int protId);

/// The present value of a field; null, with a log line, when the record or the field is missing.
const ScriptValue* QZProtGetValueByName(const struct_prot* prot, std::string_view name);

/// Starts a new message, with no field written.
void QZProtReset(struct_prot& prot);

/// Stores a field's value and appends its entry. False, with nothing changed, when the record or the field is missing,
/// the value is of another kind or has no form on the wire, or the entry would not fit.
bool QZProtSetValueByName(struct_prot* prot, std::string_view name, const ScriptValue& value);

/// Writes the length and gives the message, which is valid until the record is next written.
std::string_view QZProtPack(struct_prot& prot);

/// Reads the first message in the bytes into the codec record of its id.
/// Gives nothing, and changes no field, when the message is not whole, has no codec record or is malformed.
std::optional<UnpackedProt> QZProtUnpack(std::string_view bytes);
