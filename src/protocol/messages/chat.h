#pragma once

#include "protocol/message.h"

// Chat, broadcast notices and operator messages (protChat). Chat channel 2 is the guild's.

/// A line of the guild's chat record.
struct ProtChatLine {
    int charId = -1;
    std::string szCharName;
    int nTime = -1;
    std::string szMsg;
    FIELDS(charId, szCharName, nTime, szMsg)
};

/// The older chat message. Unused by the client.
struct OldChatRequest : Message<5555> {
    int channel = -1;
    int otherCharId = -1;
    std::string talk = "我告诉你一个通关秘诀";
    FIELDS(channel, otherCharId, talk)
};

/// The first id of the chat messages.

/// `channel` 8 is the big notice, any other the marquee; `msg` holds inline style markers.
struct BroadcastNoticePush : Message<5556> {
    int channel = -1;
    int charId = -1;
    std::string toCharName = "empty";
    std::string msg = "无名小卒|我告诉你一个通关秘诀";
    FIELDS(channel, charId, toCharName, msg)
};

/// An operator's notice. Unused by the client.
struct OperatorNoticeRequest : Message<5600> {
    int channel = -1;
    std::string message = "empty";
    FIELDS(channel, message)
};

/// Answers an operator's notice. Unused by the client.
struct OperatorNoticeReply : Message<5601> {
    int result = -1;
    FIELDS(result)
};

/// An operator's notice that repeats every `Interval`. Unused by the client.
struct OperatorRepeatedNoticeRequest : Message<5602> {
    int channel = -1;
    int StartTime = -1;
    int EndTime = -1;
    int Interval = -1;
    std::string message = "empty";
    FIELDS(channel, StartTime, EndTime, Interval, message)
};

/// Answers a repeated notice. Unused by the client.
struct OperatorRepeatedNoticeReply : Message<5603> {
    int result = -1;
    FIELDS(result)
};

/// A signed operator command. Unused by the client.
struct OperatorCommandRequest : Message<5604> {
    int charId = -1;
    std::string gmStr = "empty";
    std::string sign = "empty";
    FIELDS(charId, gmStr, sign)
};

/// Answers an operator command. Unused by the client.
struct OperatorCommandReply : Message<5605> {
    int result = -1;
    FIELDS(result)
};

/// Says a line.
struct ChatRequest : Message<5701> {
    int nChannel = -1;
    int nToCharId = -1;
    std::string szTalk = "我告诉你一个通关秘诀";
    FIELDS(nChannel, nToCharId, szTalk)
};

/// A line that someone has said.
struct ChatPush : Message<5702> {
    int nChannel = -1;
    int charId = -1;
    std::string szCharName;
    std::string szToCharName;
    int nTime = -1;
    std::string szTalk = "我告诉你一个通关秘诀";
    FIELDS(nChannel, charId, szCharName, szToCharName, nTime, szTalk)
};

/// Asks for the guild's chat record.
struct GuildChatRecordRequest : Message<5703> {};

/// The guild's chat record.
struct GuildChatRecordReply : Message<5704> {
    std::vector<ProtChatLine> tbRecordList;
    FIELDS(tbRecordList)
};
