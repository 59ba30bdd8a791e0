#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "protocol/any_message.h"

// The values of the script codec and their text form. Game code uses the typed messages instead.

struct ScriptEntry;

using ScriptRecord = std::vector<ScriptEntry>;
using ScriptKey = std::variant<double, std::string>;
using ScriptValue = std::variant<double, std::string, ScriptRecord>;

struct ScriptEntry {
    ScriptKey key;
    ScriptValue value;

    bool operator==(const ScriptEntry& other) const;
};

/// A message as a record of `protId` and its fields. A list becomes a record whose keys count from 1.
ScriptRecord toScriptRecord(MessageView message);

/// The text form of a value: numbers in decimal, texts quoted, a record as one `[key] = value,` per line in braces.
std::string serialize(const ScriptValue& value);

/// The record that a text of serialize() describes; nothing for any other text, or one nested too deep.
std::optional<ScriptRecord> parseScriptRecord(std::string_view text);
