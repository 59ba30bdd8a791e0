/*
 * Tests the script-side codec, which packs named values into a record's buffer and unpacks bytes
 * into the record registered for their id, and the text form of script records. The fixture
 * registers a fresh `charList` record for each test and clears the global state afterwards. A test
 * sets values by name, packs them, and sees what `QZProtUnpack` did by reading the fields back
 * through the same pointer.
 */
#include <gtest/gtest.h>

#include "base/game_state.h"
#include "protocol/messages/character.h"
#include "protocol/messages/heartbeat.h"
#include "protocol/script/script_codec.h"

using namespace std::string_literals;

namespace {

class ScriptCodec : public testing::Test {
protected:
    ~ScriptCodec() override { resetGameState(); }

    const ScriptValue& valueOf(std::string_view name) const { return *QZProtGetValueByName(charList, name); }

    struct_prot* charList = &QZProtNormalize(toScriptRecord(CharListMessage{}), protCharListId);
};

} // namespace

TEST_F(ScriptCodec, NumbersFieldsByNameAndWritesEntriesInCallOrder) {
    EXPECT_TRUE(QZProtSetValueByName(charList, "userid", 7.0));
    EXPECT_TRUE(QZProtSetValueByName(charList, "charList", "a"));
    // Length 17 in two bytes and the id in four, then index 5 with the number 7, then index 2 with
    // a text of length 1. The entries follow the order of the calls, not of the indices.
    EXPECT_EQ(QZProtPack(*charList), "\x11\0\2\0\0\0\5\0\7\0\0\0\2\0\1\0a"s);

    QZProtReset(*charList);
    EXPECT_EQ(QZProtGetBufferLength(protCharListId), 6u);
    EXPECT_EQ(QZProtPack(QZProtNormalize(toScriptRecord(HeartbeatRequest{}), Prot_CS_heart)), "\6\0\x48\x0d\0\0"s);
}

TEST_F(ScriptCodec, ARefusedWriteChangesNothing) {
    // Taken off are four bytes in front of the message, six of header, and four for the entry's
    // index and text length.
    const size_t longestText = QZProtGetBufferSize(protCharListId) - 4 - 6 - 4;
    const std::pair<const char*, ScriptValue> refused[] = {
        {"userid", "text"}, {"userid", 3e9}, {"missing", 1.0}, {"charList", std::string(longestText + 1, 'x')}};
    for (const auto& [name, value] : refused) {
        EXPECT_FALSE(QZProtSetValueByName(charList, name, value)) << name;
    }
    EXPECT_EQ(QZProtPack(*charList).size(), 6u);
    EXPECT_EQ(valueOf("charList"), ScriptValue(""));
    // The longest text still fits, so the refused writes used up no room.
    EXPECT_TRUE(QZProtSetValueByName(charList, "charList", std::string(longestText, 'x')));
}

TEST_F(ScriptCodec, ReadsTheLongFormAndKeepsTheLaterEntry) {
    // A short length of 0xffff announces a four-byte length, here 22: ten bytes of header and two
    // entries of six. Both entries set `userid`, first to 1 and then to 2.
    const auto unpacked = QZProtUnpack("\xff\xff\x16\0\0\0\2\0\0\0\5\0\1\0\0\0\5\0\2\0\0\0next"s);
    ASSERT_TRUE(unpacked);
    EXPECT_EQ(unpacked->protId, protCharListId);
    EXPECT_EQ(unpacked->length, 22u);
    EXPECT_EQ(valueOf("userid"), ScriptValue(2.0));
}

TEST_F(ScriptCodec, ReadsANumberByTheKindThatTheFieldHolds) {
    QZProtSetValueByName(charList, "userid", 1.5);
    const std::string bytes(QZProtPack(*charList));
    ASSERT_TRUE(QZProtUnpack(bytes));
    EXPECT_EQ(valueOf("userid"), ScriptValue(1.5));

    // A whole number in the field makes the same four bytes read as an integer, so the float bits
    // of 1.5 come back as 0x3fc00000.
    QZProtSetValueByName(charList, "userid", 0.0);
    ASSERT_TRUE(QZProtUnpack(bytes));
    EXPECT_EQ(valueOf("userid"), ScriptValue(double{0x3fc00000}));
}

TEST_F(ScriptCodec, AFailedReadChangesNoField) {
    // A valid entry that sets `userid` to 7 precedes most of the faults, so a reader that stored
    // values before checking everything would leave 7 instead of the default -1.
    const std::string idAndUser = "\2\0\0\0\5\0\7\0\0\0"s;
    const std::pair<const char*, std::string> malformed[] = {
        {"empty", ""},
        {"not whole", "\x0d\0"s + idAndUser},
        {"length below the header", "\5\0"s + idAndUser},
        {"negative long length", "\xff\xff\xff\xff\xff\xff"s + idAndUser},
        {"no codec record", "\x0c\0\3\0\0\0\5\0\7\0\0\0"s},
        {"the unused index", "\x12\0"s + idAndUser + "\3\0\0\0\0\0"s},
        {"half an index", "\x0d\0"s + idAndUser + "\4\0\0\0\0\0"s},
        {"number past the end", "\x11\0"s + idAndUser + "\4\0\0\0\0\0"s},
        {"text past the end", "\x11\0"s + idAndUser + "\2\0\2\0ab"s},
    };
    for (const auto& [fault, bytes] : malformed) {
        EXPECT_FALSE(QZProtUnpack(bytes)) << fault;
        EXPECT_EQ(valueOf("userid"), ScriptValue(-1.0)) << fault;
    }
}

TEST(RecordText, HasOneEntryPerLine) {
    // The NUL is written with three digits, so the "1" after it cannot be taken as part of the
    // escape.
    const ScriptRecord record = {{"t", "\"\\\n\r\0"s + "1"}, {1.0, ScriptRecord{{2.5, -1e20}}}};
    const std::string text = "{\n [\"t\"] = \"\\\"\\\\\\\n\\r\\0001\",\n [1] = {\n [2.5] = -1e+20,\n}\n,\n}\n";
    EXPECT_EQ(serialize(record), text);
    EXPECT_EQ(parseScriptRecord(text), record);
}

TEST(RecordText, RefusesAnythingButPlainData) {
    // Half a million characters of unclosed nesting must be refused without exhausting the stack.
    std::string bottomless;
    for (int depth = 0; depth < 100000; ++depth) {
        bottomless += "{[1]=";
    }
    for (const std::string& text : {""s, "7"s, "{"s, "{} x"s, "{[1] = 1+1,}"s, "{[1] = exit(),}"s, "{[1] = \"open,}"s,
                                    "{[1] = \"\\q\",}"s, "{[{}] = 1,}"s, bottomless}) {
        EXPECT_FALSE(parseScriptRecord(text)) << text.substr(0, 20);
    }
}

TEST_F(ScriptCodec, ARecordDefinedWithASmallerBufferHoldsOnlyWhatFits) {
    struct_prot& small = QZDefProt(protCharListId, 16);
    EXPECT_EQ(QZGetProtById(protCharListId), &small);
    // The first test registers the heartbeat record, so this holds only because the fixture clears
    // the state between tests.
    EXPECT_EQ(QZGetProtById(Prot_CS_heart), nullptr);
    EXPECT_EQ(QZProtGetBufferSize(protCharListId), 16u);
    EXPECT_EQ(QZProtGetBufferLength(protCharListId), 2u);
    EXPECT_EQ(QZProtGetValueByName(&small, "userid"), nullptr);

    // Twelve bytes of message and the four in front fill it: a text of two bytes fits, one of three does not.
    small.prot[2] = {"charList", ""};
    QZProtReset(small);
    EXPECT_FALSE(QZProtSetValueByName(&small, "charList", "abc"));
    EXPECT_TRUE(QZProtSetValueByName(&small, "charList", "ab"));
    EXPECT_EQ(QZProtPack(small).size(), 12u);
}
