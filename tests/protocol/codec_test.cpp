/*
 * Checks the message catalogue, the wire codec, the log descriptions and the shared registry
 * against one another. The helpers fill a record of any catalogued type through its field
 * descriptions, so one loop covers the whole catalogue without naming a message. The hand-written
 * cases then pin the byte layout, the size limits and the handling of broken bytes, many of them
 * with `twoTeams`. The registry outlives a single test, so the two tests that write to its records
 * also call `resetGameState`.
 */
#include <climits>

#include <gtest/gtest.h>

#include "base/game_state.h"
#include "base/log.h"
#include "protocol/messages/account_bind.h"
#include "protocol/messages/cards.h"
#include "protocol/messages/character.h"
#include "protocol/messages/error.h"
#include "protocol/messages/name.h"
#include "protocol/registry.h"
#include "protocol/script/script_codec.h"

using namespace std::string_literals;

namespace {

/// Gives every field a value of its own, and every list two elements.
void fillDistinctly(std::span<const FieldType> fields, void* record, int& counter) {
    for (const FieldType& field : fields) {
        ++counter;
        if (field.kind == FieldKind::Number) {
            // Odd counts land just under INT_MAX and even ones just over INT_MIN: 1 gives INT_MAX
            // - 1 and 2 gives INT_MIN + 2. Swapped fields or lost high bytes therefore show.
            field.number(record) = counter % 2 == 0 ? INT_MIN + counter : INT_MAX - counter;
        } else if (field.kind == FieldKind::Text) {
            // The `s` suffix keeps the bytes after the NUL, which a plain C string would drop.
            field.text(record) = "关\0\"\\\r\n"s + std::to_string(counter);
        } else {
            // The counter is passed by reference, so the second element goes on from the first and
            // differs from it.
            fillDistinctly(field.elementFields(), field.append(record), counter);
            fillDistinctly(field.elementFields(), field.append(record), counter);
        }
    }
}

// Overwrites the low two bytes of the little-endian length and leaves the rest alone. The text
// needs at least two bytes, and the length must be below 65536.
std::string withLength(std::string bytes, size_t length) {
    bytes[0] = static_cast<char>(length % 256);
    bytes[1] = static_cast<char>(length / 256);
    return bytes;
}

void expectWireRoundTrip(const AnyMessage& sent) {
    const std::string bytes = encodeMessage(sent).value();
    AnyMessage received(sent.type());
    // The extra "next" shows that reading stops at the message's own end and returns only its
    // size.
    EXPECT_EQ(QZProtRead(bytes + "next", received), encodedSize(sent));
    EXPECT_EQ(toScriptRecord(received), toScriptRecord(sent));
}

void expectScriptRoundTrip(const AnyMessage& sent) {
    const ScriptRecord defaults = toScriptRecord(AnyMessage(sent.type()));
    const ScriptRecord values = toScriptRecord(sent);
    struct_prot* writer = &QZProtNormalize(defaults, sent.protId());
    for (const auto& [name, value] : values) {
        EXPECT_TRUE(QZProtSetValueByName(writer, std::get<std::string>(name), value));
    }
    // The bytes are copied out before the same id is normalized again, so the values read below
    // can come only from them.
    const std::string bytes(QZProtPack(*writer));

    const struct_prot* reader = &QZProtNormalize(defaults, sent.protId());
    ASSERT_TRUE(QZProtUnpack(bytes));
    for (const auto& [name, value] : values) {
        EXPECT_EQ(*QZProtGetValueByName(reader, std::get<std::string>(name)), value);
    }
}

// Borrows the id of a catalogued message, so the refusal must rest on the type and not on an
// unknown id.
struct StrayMessage : Message<RandNameReply::protId> {};

const TeamsReply twoTeams{.teamList = {{.leader = 9, .teamMemberList = {{2, 9}, {5, 11}}, .otherMan = "1_2_3"}, {}}};

} // namespace

TEST(Catalogue, EveryMessageSurvivesBothCodecs) {
    // An empty catalogue would let the loop below pass without checking anything.
    ASSERT_GT(messageCatalogue().size(), 700u);
    for (const MessageType& type : messageCatalogue()) {
        SCOPED_TRACE(type.name);
        // Addresses are compared, so two entries with one id would fail here: the lookup can
        // return only one of them.
        EXPECT_EQ(findMessageType(type.protId), &type);
        AnyMessage message(type);
        expectWireRoundTrip(message);
        int counter = 0;
        fillDistinctly(type.fields, message.record(), counter);
        expectWireRoundTrip(message);
        expectScriptRoundTrip(message);
    }
}

TEST(Catalogue, RefusesAStructFromOutside) {
    EXPECT_THROW(encodeMessage(StrayMessage{}), std::logic_error);
}

TEST(Codec, WritesTheDocumentedLayout) {
    // Sixteen bytes in all: length 16, connection 7 and id 0x0e11 in four bytes each, then a
    // two-byte text length and "ab".
    EXPECT_EQ(encodeMessage(RandNameReply{.name = "ab"}, 7), "\x10\0\0\0\7\0\0\0\x11\x0e\0\0\2\0ab"s);
}

TEST(Codec, ReplacesNestedLists) {
    // Starts with three teams where the message has two, so decoding that appended or merely
    // overwrote would leave the wrong count.
    TeamsReply received{.teamList = {{}, {}, {}}};
    ASSERT_GT(decodeInto(*encodeMessage(twoTeams), received), 0u);
    ASSERT_EQ(received.teamList.size(), 2u);
    EXPECT_EQ(received.teamList[0].teamMemberList.at(1).cardDynamicId, 11);
    EXPECT_TRUE(received.teamList[1].teamMemberList.empty());
}

TEST(Codec, TellsIncompleteFromBadLength) {
    const std::string bytes = *encodeMessage(twoTeams, 7);
    for (size_t size = 0; size < bytes.size(); ++size) {
        EXPECT_EQ(pickFrame(bytes.substr(0, size)).status, FrameStatus::Incomplete) << size;
    }
    EXPECT_EQ(pickFrame(bytes).connection, 7);
    // The largest allowed length is still valid, so the frame waits for more bytes instead of
    // being refused.
    EXPECT_EQ(pickFrame(withLength(bytes, maxMessageSize)).status, FrameStatus::Incomplete);
    // The last case has only the four length bytes: a bad length is reported without waiting for
    // the rest of the header.
    for (const std::string& bad : {withLength(bytes, 0), withLength(bytes, messageHeaderSize - 1),
                                   withLength(bytes, maxMessageSize + 1), "\xff\xff\xff\xff"s}) {
        EXPECT_EQ(pickFrame(bad).status, FrameStatus::BadLength);
    }
}

TEST(Codec, RefusesAnOversizedMessageInsteadOfCuttingIt) {
    RandNameReply message;
    // The name is still empty when the size is taken, so the padding fills the message to exactly
    // the maximum. One more character then tips it over.
    message.name.assign(maxMessageSize - encodedSize(message), 'x');
    EXPECT_TRUE(decodeMessage(encodeMessage(message).value()));
    message.name += 'x';
    EXPECT_FALSE(encodeMessage(message));
    EXPECT_EQ(encodedSize(message), maxMessageSize + 1);
}

namespace {

// Each entry has a believable length, so the decoder itself has to find the fault: a spare byte
// that the length counts, a damaged body start, a damaged id, or a message of another type.
std::vector<std::string> malformedTeams() {
    const std::string good = *encodeMessage(twoTeams);
    std::vector<std::string> malformed = {
        withLength(good + 'x', good.size() + 1),
        std::string(good).replace(messageHeaderSize, 2, "\xff\xff"),
        std::string(good).replace(messageHeaderSize - 2, 2, "\x7f\x7f"),
        *encodeMessage(RandNameReply{}),
    };
    // Only the declared length shrinks while the bytes stay, so a decoder that reads on to the end
    // of the string is caught.
    for (size_t length = messageHeaderSize; length < good.size(); ++length) {
        malformed.push_back(withLength(good, length));
    }
    return malformed;
}

} // namespace

TEST(Codec, AFailedDecodeLeavesTheRecordAsItWas) {
    for (const std::string& bytes : malformedTeams()) {
        TeamsReply record{.teamList = {{.leader = 77}}};
        EXPECT_EQ(decodeInto(bytes, record), 0u);
        ASSERT_EQ(record.teamList.size(), 1u);
        EXPECT_EQ(record.teamList[0].leader, 77);
    }
}

TEST(Codec, ReadsStraightIntoAFreshRecordAndTellsWhatItCouldNot) {
    const std::string good = *encodeMessage(twoTeams);
    TeamsReply received;
    ASSERT_EQ(decodeOver(good + "next", received), good.size());
    EXPECT_EQ(encodeMessage(received), good);
    for (const std::string& bytes : malformedTeams()) {
        // A new record for each try, since `decodeOver` is held only to returning 0 on failure,
        // not to keeping the old contents as `decodeInto` does.
        TeamsReply record;
        EXPECT_EQ(decodeOver(bytes, record), 0u) << bytes.size();
    }
}

TEST(Describe, MasksSecretsAndKeepsToOneLine) {
    EXPECT_EQ(describeMessage(BindAccountRequest{.accountcode = "a\nb", .passwd = "digest", .sign = "signed"}),
              R"(21702 BindAccountRequest {accountcode = "a\x0ab", passwd = ***, sign = ***})");
    EXPECT_EQ(describeMessage(ErrnoMessage{}), "99 ErrnoMessage {errno = 0}");
}

TEST(Registry, SharesOneRecordPerIdUntilTheGameRestarts) {
    CharDetailPush& shared = QZProtGet<CharDetailPush>();
    QZProtRead(*encodeMessage(CharDetailPush{.charLevel = 12}), *QZProtGet(protCharDetailInfo_S2C_Id));
    EXPECT_EQ(shared.charLevel, 12);
    // The base record keeps the default of -1, which shows that reading into the shared record
    // does not touch it.
    EXPECT_EQ(QZProtGetBase(protCharDetailInfo_S2C_Id)->as<CharDetailPush>()->charLevel, -1);

    const AnyMessage copy = *QZProtGet(protCharDetailInfo_S2C_Id);
    resetGameState();
    EXPECT_EQ(QZProtGet<CharDetailPush>().charLevel, -1);
    EXPECT_EQ(copy.as<CharDetailPush>()->charLevel, 12);
    EXPECT_EQ(copy.as<TeamsReply>(), nullptr);
    EXPECT_EQ(QZProtGet(13800), nullptr);
}

TEST(Registry, PrintsEveryTemplateBetweenRulesWithItsValuesButNoSecret) {
    QZProtGet<CharDetailPush>().charLevel = 37;
    QZProtGet<BindAccountRequest>().passwd = "digest-of-the-password";
    std::string log;
    setLogSink([&log](LogLevel, std::string_view line) { log.append(line).push_back('\n'); });
    QZPrintProtDict();
    // The sink holds a reference to the local `log`, so it is removed before that string goes
    // away.
    setLogSink({});
    resetGameState();
    EXPECT_NE(log.find("---------- 13 ----------\n13 CharDetailPush {"), std::string::npos);
    EXPECT_NE(log.find("charLevel = 37"), std::string::npos);
    EXPECT_NE(log.find("---------- 21702 ----------"), std::string::npos);
    EXPECT_EQ(log.find("digest-of-the-password"), std::string::npos);
}

TEST(Registry, ComparesFieldNamesAndKinds) {
    // The two types differ and so does `result`, yet they match, because values take no part in
    // the comparison.
    EXPECT_TRUE(QZCheckProtEq(RoleCardsReply{}, ItemsReply{.result = 5}));
    EXPECT_FALSE(QZCheckProtEq(RoleCardsReply{}, ItemCountsPush{}));
}
