/*
 * Feeds each input to both readers of the script codec, once as a packed message and once as the
 * text of a record.
 */
#include "base/log.h"
#include "fuzz_target.h"
#include "protocol/script/script_codec.h"

namespace {

constexpr int sampleId = 1;

std::string valuesOf(const struct_prot& record) {
    std::string values;
    for (const auto& [index, field] : record.prot) {
        values += serialize(field.value) + ';';
    }
    return values;
}

void checkAsMessage(std::string_view input) {
    const ScriptRecord everyKind = {
        {"protId", 1.0}, {"real", 0.5}, {"record", ScriptRecord{}}, {"text", ""}, {"whole", -1.0}};
    // Held by reference, so that the second valuesOf reads the record as the unpacking left it,
    // while `before` keeps a copy.
    const struct_prot& record = QZProtNormalize(everyKind, sampleId);
    const std::string before = valuesOf(record);
    if (const auto unpacked = QZProtUnpack(input)) {
        require(unpacked->protId == sampleId && unpacked->length <= input.size(), "a message lies inside the input");
    } else {
        require(valuesOf(record) == before, "a failed read changes nothing");
    }
}

void checkAsRecordText(std::string_view input) {
    if (const auto record = parseScriptRecord(input)) {
        // The two texts are not compared: it is enough that what serialize writes can be read
        // again.
        require(parseScriptRecord(serialize(*record)).has_value(), "the text of a parsed record parses");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    setLogLevel(LogLevel::Error);
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    checkAsMessage(input);
    checkAsRecordText(input);
    return 0;
}
