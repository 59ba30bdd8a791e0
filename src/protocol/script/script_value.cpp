/*
 * Turns messages into script records, and script values into a table-like text that can be parsed
 * back. toScriptRecord() walks the field descriptions, TextForm writes values recursively, and
 * RecordParser reads the text by recursive descent. The writer and the parser must change
 * together, because the script codec sends nested records in this form and refuses those that do
 * not parse.
 */
#include "protocol/script/script_value.h"

#include <algorithm>

#include "base/numbers.h"

namespace {

/// Far deeper than any message nests, and shallow enough that a hostile text cannot exhaust the stack.
constexpr int maxRecordDepth = 32;

constexpr std::string_view blanks = " \t\r\n";
// There is no capital E and no letter of "inf" or "nan" here, so such spellings are not taken as
// numbers.
constexpr std::string_view numberCharacters = "0123456789+-.e";

// Declared ahead because a list field turns each of its elements into a record of its own.
ScriptRecord fieldsToRecord(std::span<const FieldType> fields, const void* record);

ScriptValue fieldToValue(const FieldType& field, const void* record) {
    if (field.kind == FieldKind::Number) {
        return static_cast<double>(field.number(record));
    }
    if (field.kind == FieldKind::Text) {
        return field.text(record);
    }
    ScriptRecord elements;
    for (size_t index = 0; index < field.count(record); ++index) {
        // List keys count from 1: two elements get the keys 1 and 2.
        elements.push_back(
            {static_cast<double>(index + 1), fieldsToRecord(field.elementFields(), field.element(record, index))});
    }
    return elements;
}

ScriptRecord fieldsToRecord(std::span<const FieldType> fields, const void* record) {
    ScriptRecord entries;
    for (const FieldType& field : fields) {
        entries.push_back({std::string(field.name), fieldToValue(field, record)});
    }
    return entries;
}

// Writes keys as well as values, so a text key is quoted and escaped like a text value.
struct TextForm {
    std::string operator()(double number) const { return realToText(number); }

    std::string operator()(const std::string& text) const {
        std::string form = "\"";
        for (const char byte : text) {
            if (byte == '\r') {
                form += "\\r";
            } else if (byte == '\0') {
                form += "\\000";
            } else if (byte == '"' || byte == '\\' || byte == '\n') {
                // A newline becomes a backslash followed by the newline itself, not by the letter
                // n; parseEscape() expects just that.
                form += {'\\', byte};
            } else {
                form += byte;
            }
        }
        return form + '"';
    }

    std::string operator()(const ScriptRecord& record) const {
        std::string form = "{\n";
        for (const ScriptEntry& entry : record) {
            // Each entry ends with a comma, the last one too, and the parser insists on it. After
            // a nested record the comma stands on the next line, which the parser allows by
            // skipping blanks.
            form += " [" + std::visit(*this, entry.key) + "] = " + std::visit(*this, entry.value) + ",\n";
        }
        return form + "}\n";
    }
};

// Works on a view of the caller's text, which must outlive it. A failed parse leaves `rest_`
// partly consumed, so one parser serves one text.
class RecordParser {
public:
    explicit RecordParser(std::string_view text) : rest_(text) {}

    std::optional<ScriptRecord> parseWhole() {
        auto record = parseRecord(1);
        skipBlanks();
        // Anything but blanks after the closing brace makes the whole text invalid.
        return rest_.empty() ? record : std::nullopt;
    }

private:
    std::optional<ScriptRecord> parseRecord(int depth) {
        // The outermost record has depth 1, so 32 nested levels are read and the 33rd is refused
        // before it is entered.
        if (depth > maxRecordDepth || !takeToken("{")) {
            return std::nullopt;
        }
        ScriptRecord record;
        while (!takeToken("}")) {
            auto entry = parseEntry(depth);
            if (!entry) {
                return std::nullopt;
            }
            // A repeated key keeps its last value and moves to the end: keys 1, 2, 1 give 2, 1.
            // The number 1 and the text "1" are different keys.
            std::erase_if(record, [&](const ScriptEntry& earlier) { return earlier.key == entry->key; });
            record.push_back(std::move(*entry));
        }
        return record;
    }

    std::optional<ScriptEntry> parseEntry(int depth) {
        auto key = takeToken("[") ? parseScalar<ScriptKey>() : std::nullopt;
        if (!key || !takeToken("]") || !takeToken("=")) {
            return std::nullopt;
        }
        auto value = parseValue(depth);
        if (!value || !takeToken(",")) {
            return std::nullopt;
        }
        return ScriptEntry{std::move(*key), std::move(*value)};
    }

    std::optional<ScriptValue> parseValue(int depth) {
        // The brace test looks at the next byte directly, so blanks must go first.
        skipBlanks();
        if (rest_.starts_with('{')) {
            return parseRecord(depth + 1);
        }
        return parseScalar<ScriptValue>();
    }

    template <class KeyOrValue>
    std::optional<KeyOrValue> parseScalar() {
        // Even when no quote follows, this skips the blanks, so parseNumber() starts at the number
        // itself.
        if (takeToken("\"")) {
            return parseTextAfterQuote();
        }
        return parseNumber();
    }

    std::optional<double> parseNumber() {
        const std::string_view spelling = rest_.substr(0, rest_.find_first_not_of(numberCharacters));
        rest_.remove_prefix(spelling.size());
        return parseReal(spelling);
    }

    std::optional<std::string> parseTextAfterQuote() {
        std::string text;
        // Uses take() and not takeToken(), because blanks inside a text belong to it. An escaped
        // quote is consumed together with its backslash and so does not end the text.
        while (!take("\"")) {
            const auto byte = take("\\") ? parseEscape() : takeByte();
            if (!byte) {
                return std::nullopt;
            }
            text += *byte;
        }
        return text;
    }

    std::optional<char> parseEscape() {
        if (take("r")) {
            return '\r';
        }
        // All three zeros are needed; a backslash with a single 0 is refused.
        if (take("000")) {
            return '\0';
        }
        const auto byte = takeByte();
        return byte && (*byte == '"' || *byte == '\\' || *byte == '\n') ? byte : std::nullopt;
    }

    std::optional<char> takeByte() {
        if (rest_.empty()) {
            return std::nullopt;
        }
        const char byte = rest_.front();
        rest_.remove_prefix(1);
        return byte;
    }

    bool take(std::string_view expected) {
        if (!rest_.starts_with(expected)) {
            return false;
        }
        rest_.remove_prefix(expected.size());
        return true;
    }

    bool takeToken(std::string_view token) {
        skipBlanks();
        return take(token);
    }

    // When only blanks are left the search gives npos, which min() cuts to the remaining size.
    void skipBlanks() { rest_.remove_prefix(std::min(rest_.find_first_not_of(blanks), rest_.size())); }

    std::string_view rest_;
};

} // namespace

bool ScriptEntry::operator==(const ScriptEntry& other) const {
    return key == other.key && value == other.value;
}

ScriptRecord toScriptRecord(MessageView message) {
    ScriptRecord record = fieldsToRecord(message.type().fields, message.record());
    // QZProtNormalize() knows this entry by its name and gives it no number of its own.
    record.push_back({"protId", static_cast<double>(message.protId())});
    return record;
}

std::string serialize(const ScriptValue& value) {
    return std::visit(TextForm{}, value);
}

std::optional<ScriptRecord> parseScriptRecord(std::string_view text) {
    // Accepts only a record at the top, while serialize() also writes bare numbers and texts.
    return RecordParser(text).parseWhole();
}
